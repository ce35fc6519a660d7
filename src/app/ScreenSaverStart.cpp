// Opens the screen-saver window and runs its cycles until input, or the host, ends them.
#include "app/ScreenSaverStart.h"

#include <cstdio>

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "app/CommandLineMessages.h"
#include "platform/pulse/PulseSound.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScreenMirrors.h"
#include "platform/qt/TerminationSignals.h"
#include "platform/qt/X11Windows.h"
#include "saver/RunState.h"
#include "saver/ScreenSaver.h"

namespace zeto {

namespace {

// The window a host asks for, else the root window.
WId HostWindowId(const HostedWindow& hosted) {
    return hosted.WindowId ? static_cast<WId>(*hosted.WindowId) : RootWindowId();
}

// Held by the one copy that speaks when a host runs a copy per monitor.
std::unique_ptr<QLockFile> TakeSoundLock() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/zeto-sound.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

// Runs the cycles in `window` until the host is asked to end, by input or by a signal.
ProgramEnd RunIn(AppState& state, SaverWindow& window, QtHost& host) {
    const TerminationSignals termination([&host] { host.End(); });
    // The window keeps painting and noticing input while a sound plays.
    PulseSound sound([&host] {
        host.PumpEvents();
        return !host.Ended();
    });
    SaverRun saver{state, window.DrawingSurface(), host, sound, {}};
    if (!window.IsHosted()) {
        window.SetCharacterKeyHandler([&saver](const QString&) { OnCharacterKey(saver); });
        window.SetPointerMoveHandler([&saver](double x, double y) { OnPointerMove(saver, x, y); });
    }
    StartScreenSaver(saver);
    return {0, termination.Received()};
}

}  // namespace

ProgramEnd RunScreenSaver(AppState& state) {
    SaverWindow window;
    QtHost host(window);
    ScreenMirrors mirrors(window);
    mirrors.ShowOnTop();
    return RunIn(state, window, host);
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
    // A preview is silent, and of several copies only the first to take the lock speaks.
    std::unique_ptr<QLockFile> soundLock;
    if (!window.IsPreview()) {
        soundLock = TakeSoundLock();
    }
    if (!soundLock) {
        for (DisplaySetting& record : state.Settings) {
            record.PlaySound = false;
        }
    }
    return RunIn(state, window, host);
}

}  // namespace zeto
