// The settings window's test run: the edited record in the screen saver's own windows.
#include "ui/FullScreenTestRun.h"

#include <QMetaObject>

#include "platform/RuntimeLock.h"
#include "platform/pulse/PulseSound.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScreenMirrors.h"
#include "platform/qt/StepTimer.h"
#include "saver/CycleSteps.h"
#include "saver/RunState.h"
#include "saver/ScreenSaver.h"
#include "saver/TurnTakingSound.h"
#include "settings/AppState.h"

namespace zeto {

// What a full-screen run is made of, as `zeto /s` wires it: one voice among all copies, the one
// holding the sound lock.
struct FullScreenTestRun::Session {
    explicit Session(AppState list)
        : state(std::move(list)),
          host(window),
          mirrors(window),
          soundLock(RuntimeLockPath(QStringLiteral("zeto-sound.lock"))),
          sound(output, [this] { return soundLock.TryTake(); }),
          saver{state, window.DrawingSurface(), host, sound, {}},
          cycles(saver),
          steps(window, [this] { return cycles.Step(); }) {}

    AppState state;
    SaverWindow window;
    QtHost host;
    ScreenMirrors mirrors;
    RuntimeLock soundLock;
    PulseSound output;
    TurnTakingSound sound;
    SaverRun saver;
    CycleSteps cycles;
    StepTimer steps;
};

FullScreenTestRun::FullScreenTestRun(const AppState& state) : state_(state) {}

FullScreenTestRun::~FullScreenTestRun() = default;

void FullScreenTestRun::Start(const DisplaySetting& record, std::function<void()> ended) {
    AppState list = state_;
    list.Settings = {record};
    list.EditIndex = 0;
    session_ = std::make_unique<Session>(std::move(list));
    Session& session = *session_;
    session.host.SetEndHandler([this, &session, ended = std::move(ended)] {
        session.steps.Stop();
        session.sound.Stop();
        // The window that took the input is still handling it: it goes once that is done.
        QMetaObject::invokeMethod(
            &context_,
            [this, ended] {
                session_.reset();
                ended();
            },
            Qt::QueuedConnection);
    });
    session.window.SetCharacterKeyHandler(
        [&session](const QString&) { OnCharacterKey(session.saver); });
    session.window.SetPointerMoveHandler(
        [&session](double x, double y) { OnPointerMove(session.saver, x, y); });
    session.mirrors.ShowOnTop();
    StartScreenSaver(session.saver);
    session.steps.Start();
}

}  // namespace zeto
