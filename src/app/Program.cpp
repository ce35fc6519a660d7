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

// The command line after the program's name, as one text; taken before QApplication removes the
// options it knows.
QString ArgumentsText(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments.join(QLatin1Char(' '));
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    SingleInstance instance;
    if (!instance.Acquire()) {
        return 0;
    }
    const QString arguments = ArgumentsText(argc, argv);

    QApplication application(argc, argv);
    SetUpJapaneseFonts();
    // Every window takes it, the about box shows it.
    QApplication::setWindowIcon(ProgramIcon());

    AppState state;
    state.ProgramFolder = AppFolder();
    QtMessageBoxes messages;
    LoadConfiguration(state, messages);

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
