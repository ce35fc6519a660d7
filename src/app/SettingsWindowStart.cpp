// The settings window's run: until it closes, then the screen saver when it asked for one.
#include "app/SettingsWindowStart.h"

#include <QEventLoop>

#include "app/ScreenSaverStart.h"
#include "editor/SettingsWindow.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtShell.h"
#include "settings/AppState.h"

namespace zeto {

int RunSettingsWindow(AppState& state) {
    QtDialogs dialogs;
    QtMessageBoxes messages;
    QtShell shell;
    bool screenSaverRequested = false;
    {
        SettingsWindow window(state, dialogs, messages, shell);
        dialogs.SetOwner(&window);
        QEventLoop loop;
        QObject::connect(&window, &SettingsWindow::Closed, &loop, &QEventLoop::quit);
        window.show();
        loop.exec();
        screenSaverRequested = window.ScreenSaverRequested();
    }
    if (screenSaverRequested) {
        return RunScreenSaver(state);
    }
    return 0;
}

}  // namespace zeto
