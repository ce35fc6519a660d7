// The program's entry: one running copy, the start-up list, then the window the switch asks for.
#include "app/Main.h"

#include <QApplication>
#include <QStringList>

#include "app/ModeChoice.h"
#include "platform/AppFolder.h"
#include "platform/SingleInstance.h"
#include "platform/qt/JapaneseFonts.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/SaverWindow.h"
#include "settings/AppState.h"
#include "settings/Configuration.h"
#include "settings/PackedColors.h"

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

// The full-screen window in the first record's background until a key that types a character
// closes it.
int ShowWindow(const AppState& state) {
    SaverWindow window;
    window.DrawingSurface().SetBackColor(PackRGB(state.Settings.front().Colors[0]));
    QtHost host(window);
    window.SetCharacterKeyHandler([&host](const QString&) { host.End(); });
    host.SetWindowPos();
    window.ShowAndFocus();
    while (!host.Ended()) {
        host.Sleep(1000);
    }
    return 0;
}

}  // namespace

int Main(int argc, char* argv[]) {
    SingleInstance instance;
    if (!instance.Acquire()) {
        return 0;
    }
    const QString arguments = ArgumentsText(argc, argv);

    QApplication application(argc, argv);
    MapJapaneseFontNames();

    AppState state;
    state.ProgramFolder = AppFolder();
    QtMessageBoxes messages;
    LoadConfiguration(state, messages);

    switch (ChooseMode(arguments)) {
        case Mode::SettingsWindow:
        case Mode::ScreenSaver:
            return ShowWindow(state);
        case Mode::Nothing:
            break;
    }
    return 0;
}

}  // namespace zeto
