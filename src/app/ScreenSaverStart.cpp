// Opens the screen-saver window and runs its cycles until input, or the host, ends them.
#include "app/ScreenSaverStart.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

#include "app/CommandLineMessages.h"
#include "platform/RuntimeLock.h"
#include "platform/pulse/PulseSound.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScreenMirrors.h"
#include "platform/qt/StepTimer.h"
#include "platform/qt/TerminationSignals.h"
#include "platform/qt/X11Windows.h"
#include "saver/RunState.h"
#include "saver/ScreenSaver.h"
#include "saver/TurnTakingSound.h"

namespace zeto {

namespace {

// The window a host asks for, else the root window.
WId HostWindowId(const HostedWindow& hosted) {
    return hosted.WindowId ? static_cast<WId>(*hosted.WindowId) : RootWindowId();
}

// Runs the cycles in `window` until the host is asked to end, by input or by a signal. The sounds
// are heard while `myTurn` says so, and waited out in silence otherwise.
ProgramEnd RunIn(AppState& state, SaverWindow& window, QtHost& host, std::function<bool()> myTurn) {
    const TerminationSignals termination([&host] { host.End(); });
    PulseSound output;
    TurnTakingSound sound(output, std::move(myTurn));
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
    return {0, termination.Received()};
}

}  // namespace

ProgramEnd RunScreenSaver(AppState& state) {
    SaverWindow window;
    QtHost host(window);
    ScreenMirrors mirrors(window);
    mirrors.ShowOnTop();
    return RunIn(state, window, host, [] { return true; });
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
    // A preview is silent. Of several copies, as a host runs one per monitor, the one holding the
    // sound lock speaks; another takes it over when that one ends.
    if (window.IsPreview()) {
        return RunIn(state, window, host, [] { return false; });
    }
    RuntimeLock soundLock(RuntimeLockPath(QStringLiteral("zeto-sound.lock")));
    return RunIn(state, window, host, [&soundLock] { return soundLock.TryTake(); });
}

}  // namespace zeto
