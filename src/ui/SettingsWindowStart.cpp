// The settings window's run: until it closes, then the screen saver when it asked for one.
#include "ui/SettingsWindowStart.h"

#include <QCoreApplication>

#include "editor/SettingsWindow.h"
#include "miniature/LiveMiniature.h"
#include "platform/pulse/PulseSound.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/TerminationSignals.h"
#include "settings/AppState.h"
#include "ui/FullScreenTestRun.h"
#include "ui/ScreenSaverStart.h"

namespace zeto {

ProgramEnd RunSettingsWindow(AppState& state) {
    QtDialogs dialogs;
    QtMessageBoxes messages;
    QtShell shell;
    bool screenSaverRequested = false;
    int signal = 0;
    {
        // Only measures the sounds: the miniature is silent but keeps their pace.
        PulseSound lengths;
        LiveMiniature preview(state, lengths);
        FullScreenTestRun testRun(state);
        SettingsWindow window(state, dialogs, messages, shell, preview, testRun);
        dialogs.SetOwner(&window);
        QObject::connect(&window, &SettingsWindow::Closed, [] { QCoreApplication::exit(0); });
        // At logout the session ends the window with SIGTERM or SIGHUP: it closes as the user
        // would close it, once any dialog over it has closed.
        const TerminationSignals termination([&window] { window.close(); });
        window.show();
        QCoreApplication::exec();
        screenSaverRequested = window.ScreenSaverRequested();
        signal = TerminationSignalReceived();
    }
    if (signal != 0) {
        return {0, signal};
    }
    if (screenSaverRequested) {
        return RunScreenSaver(state);
    }
    return {};
}

}  // namespace zeto
