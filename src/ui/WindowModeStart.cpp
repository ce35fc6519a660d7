// The start every mode with windows shares: one running copy, the application, the start-up list;
// then the mode the command line asks for.
#include "ui/WindowModeStart.h"

#include <QApplication>
#include <QLocale>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/DisplayCheck.h"
#include "platform/ProgramFolders.h"
#include "platform/SingleInstance.h"
#include "platform/TeardownDeadline.h"
#include "platform/qt/JapaneseFonts.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/TerminationSignals.h"
#include "settings/AppState.h"
#include "settings/Configuration.h"
#include "ui/IconBeforeMessages.h"
#include "ui/InterfaceLanguage.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenSaverStart.h"
#include "ui/SettingsWindowStart.h"

namespace zeto {

namespace {

// Qt's teardown takes milliseconds when it does not hang.
constexpr std::chrono::seconds kTeardownLimit{3};

// The application with the Japanese fonts; a named display it cannot reach ends the program with
// one line and status 1.
std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[], Mode mode,
                                               const QLocale& locale) {
    std::unique_ptr<QApplication> application;
    {
        const WindowSystemStartGuard guard(mode == Mode::HostedScreenSaver
                                               ? NoXDisplayText(locale)
                                               : WindowSystemFailureText(locale));
        application = std::make_unique<QApplication>(argc, argv);
    }
    // Docks and shells match the windows to the desktop entry by it: the Wayland app id and the
    // X11 hint follow.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zeto.ZETO"));
    SetUpJapaneseFonts();
    // Every window of the settings editor takes it, the about box shows it.
    if (mode == Mode::SettingsWindow) {
        QApplication::setWindowIcon(ProgramIcon());
    }
    return application;
}

// Makes the settings folder, loads ZETO.ini and the settings files it lists and shows why any was
// refused or read in part. Returns the termination signal that arrived
// meanwhile, 0 when none did: it closes the message shown, the rest go to standard error, and
// the run does not start.
int LoadList(AppState& state, const ProgramFolders& folders) {
    state.ProgramFolder = folders.Data;
    state.SettingsFolder = folders.Settings;
    // A failure shows when the settings are saved, with its reason.
    static_cast<void>(MakePrivateFolder(state.SettingsFolder));
    QtMessageBoxes boxes;
    IconBeforeMessages messages(boxes);
    {
        const TerminationSignals startUp([] {});
        for (const Outcome& problem : LoadConfiguration(state)) {
            ShowReason(messages, problem);
        }
    }
    return TerminationSignalReceived();
}

// The mode the command line asks for, once the application and the list are there.
ProgramEnd RunMode(const CommandLine& commandLine) {
    const QLocale locale = QLocale::system();
    const ProgramFolders folders = ThisProgramsFolders();
    for (const QString& line : LoadInterfaceLanguage(locale, folders.Data)) {
        Print(stderr, line);
    }
    AppState state;
    if (const int signal = LoadList(state, folders); signal != 0) {
        return {0, signal};
    }
    switch (commandLine.Asked) {
        case Mode::HostedScreenSaver:
            return RunHostedScreenSaver(state, *commandLine.Options.Hosted);
        case Mode::SettingsWindow:
            return RunSettingsWindow(state);
        case Mode::ScreenSaver:
            return RunScreenSaver(state);
        case Mode::Nothing:
        case Mode::IdleWatcher:
            break;
    }
    return {};
}

}  // namespace

ProgramEnd RunWindowMode(int& argc, char* argv[], const CommandLine& commandLine) {
    const Mode mode = commandLine.Asked;
    // A screen-saver host owns the session and may run a copy per monitor: no single instance.
    SingleInstance instance;
    if (mode != Mode::HostedScreenSaver && !instance.Acquire()) {
        return {};
    }
    std::unique_ptr<QApplication> application =
        StartApplication(argc, argv, mode, QLocale::system());
    const ProgramEnd end = RunMode(commandLine);
    // The run is over: a host or the idle watcher waits for the process to end.
    const TeardownDeadline deadline(kTeardownLimit, [end] { std::_Exit(FinishProgram(end)); });
    application.reset();
    return end;
}

}  // namespace zeto
