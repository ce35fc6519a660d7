// The program's entry: one running copy, the start-up list, then the window the switch asks for.
#include "app/Program.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "app/CommandLineHelp.h"
#include "app/CommandLineMessages.h"
#include "app/DisplayCheck.h"
#include "app/IconBeforeMessages.h"
#include "app/IdleWatcherMessages.h"
#include "app/IdleWatcherStart.h"
#include "app/InterfaceLanguage.h"
#include "app/ModeChoice.h"
#include "app/ProgramIcon.h"
#include "app/ScreenSaverStart.h"
#include "app/SettingsWindowStart.h"
#include "platform/ProgramFolders.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignalsBlocked.h"
#include "platform/qt/JapaneseFonts.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/TerminationSignals.h"
#include "settings/AppState.h"
#include "settings/Configuration.h"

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

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

ProgramEnd RunProgram(int argc, char* argv[]) {
    const QStringList arguments = Arguments(argc, argv);
    const QLocale locale = QLocale::system();
    if (const std::optional<QString> information = InformationAskedFor(arguments, locale)) {
        Print(stdout, *information);
        return {};
    }
    const LongOptions options =
        ReadLongOptions(arguments, qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    if (!options.Unknown.isEmpty()) {
        Print(stderr, UnknownOptionText(options.Unknown, locale));
        return {2};
    }
    if (options.BadWindowId) {
        Print(stderr, NotAWindowIdText(*options.BadWindowId, locale));
        return {1};
    }
    if (options.BadIdleSeconds) {
        Print(stderr, BadIdleSecondsText(*options.BadIdleSeconds, locale));
        return {2};
    }
    // Before any QApplication: the watcher loads no window system.
    if (options.Idle) {
        return RunIdleWatcher(argc, argv, *options.Idle);
    }
    const std::optional<HostedWindow>& hosted = options.Hosted;
    const Mode mode = ChooseMode(arguments.join(QLatin1Char(' ')));
    if (hosted) {
        // A host's window is an X window, also inside a Wayland session: X11 whatever the session.
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            Print(stderr, NoXDisplayText(locale));
            return {1};
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (!DisplayNamed()) {
        if (mode == Mode::Nothing) {
            return {};
        }
        Print(stderr, NoDisplayText(locale));
        return {1};
    }

    // A screen-saver host owns the session and may run a copy per monitor: no single instance.
    SingleInstance instance;
    if (!hosted && !instance.Acquire()) {
        return {};
    }

    // Qt's threads, started with the application, inherit the block and leave the signals to the
    // main thread, which takes them once their handler is in place.
    BlockTerminationSignals();
    std::optional<WindowSystemStartGuard> guard(
        std::in_place, hosted ? NoXDisplayText(locale) : WindowSystemFailureText(locale));
    QApplication application(argc, argv);
    guard.reset();
    // Docks and shells match the windows to the desktop entry by it: the Wayland app id and the
    // X11 hint follow.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zeto.ZETO"));
    SetUpJapaneseFonts();
    const ProgramFolders folders = ThisProgramsFolders();
    for (const QString& line : LoadInterfaceLanguage(locale, folders.Data)) {
        Print(stderr, line);
    }
    // Every window of the settings editor takes it, the about box shows it.
    if (!hosted && mode == Mode::SettingsWindow) {
        QApplication::setWindowIcon(ProgramIcon());
    }

    AppState state;
    state.ProgramFolder = folders.Data;
    state.SettingsFolder = folders.Settings;
    // A failure shows when the settings are saved, with its reason.
    static_cast<void>(MakePrivateFolder(state.SettingsFolder));
    QtMessageBoxes boxes;
    IconBeforeMessages messages(boxes);
    {
        // A signal closes the message shown and the rest go to standard error; the run does not
        // start.
        const TerminationSignals startUp([] {});
        for (const Outcome& problem : LoadConfiguration(state)) {
            ShowReason(messages, problem);
        }
    }
    if (const int signal = TerminationSignalReceived(); signal != 0) {
        return {0, signal};
    }

    if (hosted) {
        return RunHostedScreenSaver(state, *hosted);
    }
    switch (mode) {
        case Mode::SettingsWindow:
            return RunSettingsWindow(state);
        case Mode::ScreenSaver:
            return RunScreenSaver(state);
        case Mode::Nothing:
            break;
    }
    return {};
}

int FinishProgram(ProgramEnd end) {
    if (end.Signal != 0) {
        EndBySignal(end.Signal);
        return 128 + end.Signal;
    }
    return end.Status;
}

}  // namespace zeto
