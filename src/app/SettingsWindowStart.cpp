// The settings window's run: until it closes, then the screen saver when it asked for one.
#include "app/SettingsWindowStart.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/ScreenSaverStart.h"
#include "editor/SettingsWindow.h"
#include "miniature/LiveMiniature.h"
#include "platform/pulse/PulseSound.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/TerminationSignals.h"
#include "settings/AppState.h"

namespace zeto {

namespace {

// Dialogs over the window go first, so their own loops return before the window closes.
void CloseAsTheUserWould(QWidget& window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != &window && widget->isVisible() && widget->isModal()) {
            widget->close();
        }
    }
    window.close();
}

}  // namespace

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
        SettingsWindow window(state, dialogs, messages, shell, preview);
        dialogs.SetOwner(&window);
        QObject::connect(&window, &SettingsWindow::Closed, [] { QCoreApplication::exit(0); });
        // At logout the session ends the window with SIGTERM or SIGHUP.
        const TerminationSignals termination([&window] { CloseAsTheUserWould(window); });
        window.show();
        QCoreApplication::exec();
        screenSaverRequested = window.ScreenSaverRequested();
        signal = termination.Received();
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
