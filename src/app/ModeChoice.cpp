// Which window the command-line switch asks for, and the window a screen-saver host hands over.
#include "app/ModeChoice.h"

#include <QCommandLineParser>

namespace zeto {

namespace {

// The names have no dashes, as QCommandLineParser registers them and reports unknown ones.
const QString kRoot = QStringLiteral("root");
const QString kWindowId = QStringLiteral("window-id");
const QString kIdle = QStringLiteral("idle");
const QString kIdleSeconds = QStringLiteral("idle-seconds");

// The unknown option `name` as the user wrote it with two dashes, if they did: a word such as
// "-s" keeps the switch rule and ends the program quietly.
bool WrittenWithTwoDashes(const QStringList& arguments, const QString& name) {
    const QString word = QStringLiteral("--") + name;
    for (const QString& argument : arguments) {
        // Words after "--" are not options, so an unknown name found only there does not count.
        if (argument == QLatin1String("--")) {
            return false;
        }
        // Both "--name" and "--name=value" count. An unknown name from "-name", read as a long
        // option, does not, so "-foo" is ignored while "--foo=1" is reported.
        if (argument == word || argument.startsWith(word + QLatin1Char('='))) {
            return true;
        }
    }
    return false;
}

// The result sets either BadIdleSeconds or Idle, never both.
LongOptions ReadIdleWatch(const QCommandLineParser& parser) {
    LongOptions options;
    IdleWatch watch;
    if (parser.isSet(kIdleSeconds)) {
        const QStringList values = parser.values(kIdleSeconds);
        // The last of repeated values wins. A missing value gives an empty text, which then fails
        // toInt.
        const QString text = values.isEmpty() ? QString() : values.constLast();
        bool number = false;
        const int seconds = text.trimmed().toInt(&number);
        // A value of 90000 is over the limit of 86400, and 30 without --idle is refused too.
        // Either way the text is kept for the message.
        if (!parser.isSet(kIdle) || !number || seconds < 1 || seconds > kLongestIdleSeconds) {
            options.BadIdleSeconds = text;
            return options;
        }
        watch.Seconds = seconds;
    }
    // Without --idle-seconds, Seconds stays empty, which means the configuration file's wait.
    options.Idle = watch;
    return options;
}

}  // namespace

Mode ChooseMode(const QString& arguments) {
    qsizetype start = 0;
    // Only spaces are skipped. For example, "  /s 123" gives the head "/s", and so does "/sx".
    while (start < arguments.size() && arguments[start] == QLatin1Char(' ')) {
        ++start;
    }
    const QString head = arguments.mid(start, 2);
    // An empty head comes from no arguments or only spaces, and that opens the settings window.
    if (head.isEmpty() || head == QLatin1String("/c") || head == QLatin1String("/C")) {
        return Mode::SettingsWindow;
    }
    if (head == QLatin1String("/s") || head == QLatin1String("/S")) {
        return Mode::ScreenSaver;
    }
    return Mode::Nothing;
}

LongOptions ReadLongOptions(const QStringList& arguments, const QString& hostEnvironmentWindow) {
    QCommandLineParser parser;
    // With this mode, "-root" reads as "--root", as older hosts write it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version are answered before this; they are ours wherever they stand.
    parser.addOptions({QCommandLineOption(kRoot), QCommandLineOption(kWindowId, {}, kWindowId),
                       QCommandLineOption(kIdle),
                       QCommandLineOption(kIdleSeconds, {}, kIdleSeconds),
                       QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
                       QCommandLineOption(QStringLiteral("version"))});
    // False for unknown options and a missing value, both looked at below.
    static_cast<void>(parser.parse(QStringList(QStringLiteral("zeto")) + arguments));

    LongOptions options;
    // The first unknown name written with two dashes ends the reading at once, before any of our
    // options is looked at.
    for (const QString& name : parser.unknownOptionNames()) {
        if (WrittenWithTwoDashes(arguments, name)) {
            options.Unknown = QStringLiteral("--") + name;
            return options;
        }
    }
    // The idle options win over --root and --window-id.
    if (parser.isSet(kIdle) || parser.isSet(kIdleSeconds)) {
        return ReadIdleWatch(parser);
    }
    // With neither option set, every field stays empty and the switch rule decides.
    if (!parser.isSet(kRoot) && !parser.isSet(kWindowId)) {
        return options;
    }
    HostedWindow hosted;
    hosted.Root = parser.isSet(kRoot);
    if (parser.isSet(kWindowId)) {
        // A missing value leaves the option set with none.
        const QStringList values = parser.values(kWindowId);
        const QString text = values.isEmpty() ? QString() : values.constLast();
        hosted.WindowId = ParseWindowId(text);
        if (!hosted.WindowId) {
            options.BadWindowId = UnusableWindowId{text, false};
            return options;
        }
    } else if (!hostEnvironmentWindow.isEmpty()) {
        hosted.WindowId = ParseWindowId(hostEnvironmentWindow);
        hosted.WindowIdFromEnvironment = true;
        if (!hosted.WindowId) {
            options.BadWindowId = UnusableWindowId{hostEnvironmentWindow, true};
            return options;
        }
    }
    options.Hosted = hosted;
    return options;
}

// Only Idle and Hosted are looked at. The Unknown and Bad fields are left to the caller.
Mode ModeAskedFor(const LongOptions& options, const QStringList& arguments) {
    if (options.Idle) {
        return Mode::IdleWatcher;
    }
    if (options.Hosted) {
        return Mode::HostedScreenSaver;
    }
    // The words are joined again with single spaces, so ChooseMode sees the same first two
    // characters.
    return ChooseMode(arguments.join(QLatin1Char(' ')));
}

std::optional<quint64> ParseWindowId(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    quint64 id = 0;
    // The prefix is matched in any case, so "0X1f" is read as hex 1f, which is 31.
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        id = trimmed.mid(2).toULongLong(&ok, 16);
    } else {
        id = trimmed.toULongLong(&ok, 10);
    }
    // X window ids are 32 bits.
    if (!ok || id == 0 || id > 0xFFFFFFFFu) {
        return std::nullopt;
    }
    return id;
}

}  // namespace zeto
