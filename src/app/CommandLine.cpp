// The command line read once at start: the mode it asks for, or how the program ends at once.
#include "app/CommandLine.h"

#include <QStringList>
#include <cstdio>

#include "app/CommandLineHelp.h"
#include "app/CommandLineMessages.h"
#include "app/IdleWatcherMessages.h"

namespace zeto {

namespace {

// The command line after the program's name; taken before QApplication removes the options it
// knows.
QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

CommandLine Ended(const QString& text, std::FILE* stream, int status) {
    Print(stream, text);
    CommandLine commandLine;
    commandLine.End = ProgramEnd{status};
    return commandLine;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char* argv[], const QLocale& locale) {
    const QStringList arguments = Arguments(argc, argv);
    if (const std::optional<QString> information = InformationAskedFor(arguments, locale)) {
        return Ended(*information, stdout, 0);
    }
    CommandLine commandLine;
    commandLine.Options = ReadLongOptions(arguments, qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    const LongOptions& options = commandLine.Options;
    if (!options.Unknown.isEmpty()) {
        return Ended(UnknownOptionText(options.Unknown, locale), stderr, 2);
    }
    if (options.BadWindowId) {
        return Ended(NotAWindowIdText(*options.BadWindowId, locale), stderr, 1);
    }
    if (options.BadIdleSeconds) {
        return Ended(BadIdleSecondsText(*options.BadIdleSeconds, locale), stderr, 2);
    }
    commandLine.Asked = ModeAskedFor(options, arguments);
    return commandLine;
}

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace zeto
