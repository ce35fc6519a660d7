// The idle watcher mode: starts the screen saver whenever the desk has been idle for the wait.
#include "app/IdleWatcherStart.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "app/IdleWatcherMessages.h"
#include "idle/AnyInhibition.h"
#include "idle/IdleSourceChoice.h"
#include "idle/IdleStartFollower.h"
#include "idle/IdleWatcher.h"
#include "idle/SaverChild.h"
#include "idle/StopSignals.h"
#include "platform/ProgramFolders.h"
#include "platform/RuntimeLock.h"
#include "settings/AppState.h"
#include "settings/Configuration.h"

namespace zeto {

namespace {

void Say(const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

}  // namespace

ProgramEnd RunIdleWatcher(int& argc, char* argv[], const IdleWatch& watch) {
    const QLocale locale = QLocale::system();
    // Not the single-instance lock: the saver the watcher starts takes that one, so no saver
    // starts over an open settings window.
    RuntimeLock lock(RuntimeLockPath(QStringLiteral("zeto-idle.lock")));
    if (!lock.TryTake()) {
        Say(WatcherRunsAlreadyText(locale));
        return {};
    }

    QCoreApplication application(argc, argv);
    IdleSourceChoice choice = ChooseIdleSource();
    if (!choice.Source) {
        Say(NoIdleSourceText(choice.Tried, locale));
        return {1};
    }
    std::unique_ptr<AnyInhibition> inhibition;
    if (!choice.Inhibitions.empty()) {
        inhibition = std::make_unique<AnyInhibition>(std::move(choice.Inhibitions));
    }

    AppState state;
    state.SettingsFolder = ThisProgramsFolders().Settings;
    // The follower watches the folder; a failure leaves the wait as the file said at start.
    static_cast<void>(MakePrivateFolder(state.SettingsFolder));
    IdleStartFollower follower(ConfigurationFile(state));
    const std::chrono::milliseconds wait =
        watch.Seconds
            ? std::chrono::milliseconds(std::chrono::seconds(*watch.Seconds))
            : std::chrono::milliseconds(std::chrono::minutes(follower.Current().WaitMinutes));

    SaverChild saver(QCoreApplication::applicationFilePath(), {QStringLiteral("/s")});
    IdleWatcher watcher(*choice.Source, inhibition.get(), saver, wait, watch.Seconds.has_value());
    StopSignals stopSignals;
    ProgramEnd end;
    QObject::connect(&stopSignals, &StopSignals::Arrived, &watcher, [&end, &watcher](int signal) {
        if (end.Signal == 0) {
            end.Signal = signal;
        }
        watcher.End();
    });
    QObject::connect(&follower, &IdleStartFollower::WaitChanged, &watcher,
                     &IdleWatcher::ChangeWait);
    QObject::connect(&follower, &IdleStartFollower::TurnedOff, &watcher, &IdleWatcher::End);
    QObject::connect(&watcher, &IdleWatcher::SaverFailed, &watcher,
                     [&locale](const QString& how) { Say(SaverFailedText(how, locale)); });
    QObject::connect(&watcher, &IdleWatcher::SourceLost, &watcher, [&end, &locale] {
        Say(IdleSourceLostText(locale));
        end.Status = 1;
    });
    QObject::connect(&watcher, &IdleWatcher::Ended, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    watcher.Start();
    QCoreApplication::exec();
    return end;
}

}  // namespace zeto
