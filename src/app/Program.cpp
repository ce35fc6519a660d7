// The program's entry: the command line read, then the mode it asks for.
#include "app/Program.h"

#include <QLocale>
#include <optional>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/IdleWatcherStart.h"
#include "app/WindowModesLibrary.h"
#include "platform/TerminationSignalsBlocked.h"

namespace zeto {

namespace {

// How the program ends when the mode asked for has no display to open its windows on.
std::optional<ProgramEnd> EndWithoutDisplay(Mode mode, const QLocale& locale) {
    if (mode == Mode::HostedScreenSaver) {
        // A host's window is an X window, also inside a Wayland session: X11 whatever the session.
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            Print(stderr, NoXDisplayText(locale));
            return ProgramEnd{1};
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        return std::nullopt;
    }
    if (DisplayNamed()) {
        return std::nullopt;
    }
    if (mode == Mode::Nothing) {
        return ProgramEnd{};
    }
    Print(stderr, NoDisplayText(locale));
    return ProgramEnd{1};
}

}  // namespace

ProgramEnd RunProgram(int argc, char* argv[]) {
    const QLocale locale = QLocale::system();
    const CommandLine commandLine = ReadCommandLine(argc, argv, locale);
    if (commandLine.End) {
        return *commandLine.End;
    }
    if (commandLine.Asked == Mode::IdleWatcher) {
        // Before any QApplication and without the window modes' library: the watcher loads no
        // window system.
        return RunIdleWatcher(argc, argv, *commandLine.Options.Idle);
    }
    if (const std::optional<ProgramEnd> end = EndWithoutDisplay(commandLine.Asked, locale)) {
        return *end;
    }
    return LoadAndRunWindowMode(argc, argv, commandLine, locale);
}

int FinishProgram(ProgramEnd end) {
    if (end.Signal != 0) {
        EndBySignal(end.Signal);
        return 128 + end.Signal;
    }
    return end.Status;
}

}  // namespace zeto
