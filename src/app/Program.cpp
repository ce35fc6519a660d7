// The program's entry: one running copy, the start-up list, then the window the switch asks for.
#include "app/Program.h"

#include <QApplication>
#include <QStringList>

#include "app/ModeChoice.h"
#include "app/ProgramIcon.h"
#include "app/ScreenSaverStart.h"
#include "app/SettingsWindowStart.h"
#include "platform/AppFolder.h"
#include "platform/SingleInstance.h"
#include "platform/qt/JapaneseFonts.h"
#include "platform/qt/QtMessageBoxes.h"
#include "settings/AppState.h"
#include "settings/Configuration.h"

namespace zeto {

namespace {

// The words after the program's name; taken before QApplication removes the options it knows.
QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    const QStringList argumentList = ArgumentList(argc, argv);
    const QString arguments = argumentList.join(QLatin1Char(' '));
    // A screen-saver host owns the session and may run a copy per monitor: no single instance.
    const std::optional<HostedWindow> hosted = ChooseHostedWindow(argumentList);
    SingleInstance instance;
    if (!hosted && !instance.Acquire()) {
        return 0;
    }

    QApplication application(argc, argv);
    MapJapaneseFontNames();
    // Every window takes it, the about box shows it.
    QApplication::setWindowIcon(ProgramIcon());

    AppState state;
    state.ProgramFolder = AppFolder();
    QtMessageBoxes messages;
    LoadConfiguration(state, messages);

    if (hosted) {
        return RunHostedScreenSaver(state, *hosted);
    }
    switch (ChooseMode(arguments)) {
        case Mode::SettingsWindow:
            return RunSettingsWindow(state);
        case Mode::ScreenSaver:
            return RunScreenSaver(state);
        case Mode::Nothing:
            break;
    }
    return 0;
}

}  // namespace zeto
