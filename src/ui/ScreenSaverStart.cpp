// Opens the screen-saver window and runs its cycles until input, or the host, ends them.
#include "ui/ScreenSaverStart.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "app/CommandLineMessages.h"
#include "platform/RuntimeLock.h"
#include "platform/pulse/PulseSound.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScreenMirrors.h"
#include "platform/qt/StepTimer.h"
#include "platform/qt/TerminationSignals.h"
#include "platform/qt/X11Windows.h"
#include "saver/CycleSteps.h"
#include "saver/RunState.h"
#include "saver/ScreenSaver.h"
#include "saver/TurnTakingSound.h"

namespace zeto {

namespace {

// The window a host asks for, else the root window.
WId HostWindowId(const HostedWindow& hosted) {
    return hosted.WindowId ? static_cast<WId>(*hosted.WindowId) : RootWindowId();
}

// Whether a copy may be heard at all.
enum class Voice { Silent, TakesTurns };

// Runs the cycles in `window` until the host is asked to end, by input or by a signal. The sounds
// of a copy that takes turns are heard while it holds the sound lock, and waited out in silence
// otherwise; a silent copy waits them all out.
ProgramEnd RunIn(AppState& state, SaverWindow& window, QtHost& host, Voice voice) {
    const TerminationSignals termination([&host] { host.End(); });
    // One voice among all copies, full screen or hosted: the one holding the lock speaks, and
    // another takes it over at its next sound once that one has ended. Held until the sound
    // output below has gone.
    std::optional<RuntimeLock> soundLock;
    if (voice == Voice::TakesTurns) {
        soundLock.emplace(RuntimeLockPath(QStringLiteral("zeto-sound.lock")));
    }
    PulseSound output;
    TurnTakingSound sound(output, [&soundLock] { return soundLock && soundLock->TryTake(); });
    SaverRun saver{state, window.DrawingSurface(), host, sound, {}};
    CycleSteps cycles(saver);
    StepTimer steps(window, [&cycles] { return cycles.Step(); });
    host.SetEndHandler([&steps, &sound] {
        steps.Stop();
        sound.Stop();
        QCoreApplication::exit(0);
    });
    if (!window.IsHosted()) {
        window.SetCharacterKeyHandler([&saver](const QString&) { OnCharacterKey(saver); });
        window.SetPointerMoveHandler([&saver](double x, double y) { OnPointerMove(saver, x, y); });
    }
    StartScreenSaver(saver);
    steps.Start();
    // A signal that came while the window opened has already ended the run.
    if (!host.Ended()) {
        QCoreApplication::exec();
    }
    return {0, TerminationSignalReceived()};
}

}  // namespace

ProgramEnd RunScreenSaver(AppState& state) {
    SaverWindow window;
    QtHost host(window);
    ScreenMirrors mirrors(window);
    mirrors.ShowOnTop();
    return RunIn(state, window, host, Voice::TakesTurns);
}

ProgramEnd RunHostedScreenSaver(AppState& state, const HostedWindow& hosted) {
    const WId id = HostWindowId(hosted);
    // A host must be able to tell that its module drew nothing.
    if (id == 0 || !NativeWindowSize(id)) {
        const QByteArray line =
            NoSuchWindowText(id, hosted.WindowIdFromEnvironment, QLocale::system()).toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        return {1, 0};
    }
    SaverWindow window(id);
    QtHost host(window);
    // A host that closes its window without ending the program, such as a settings program that
    // itself was killed, leaves nothing to draw into.
    window.SetHostGoneHandler([&host] { host.End(); });
    // A preview is silent; a host runs a full-size copy per monitor, which take turns.
    return RunIn(state, window, host, window.IsPreview() ? Voice::Silent : Voice::TakesTurns);
}

}  // namespace zeto
