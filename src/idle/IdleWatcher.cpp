// The idle watcher's wiring: the source, the inhibitions and the saver child in, the decisions'
// actions out.
#include "idle/IdleWatcher.h"

#include "idle/IdleLog.h"

namespace zeto {

// The decisions are told an inhibition exists only when the pointer is non-null, so with none they
// never return AskInhibition and Do never touches the null pointer.
IdleWatcher::IdleWatcher(IdleSource& source, Inhibition* inhibition, SaverChild& saver,
                         std::chrono::milliseconds wait, bool waitFixed)
    : source_(source),
      inhibition_(inhibition),
      saver_(saver),
      decisions_(wait, waitFixed, inhibition != nullptr) {
    connect(&source_, &IdleSource::Idle, this, [this] {
        qCInfo(idleLog) << "idle";
        Do(decisions_.OnIdle());
    });
    connect(&source_, &IdleSource::Active, this, [this] {
        qCInfo(idleLog) << "active";
        Do(decisions_.OnActive());
    });
    // A lost source goes through the same end path as End(): a running saver is stopped first and
    // Ended comes when it has finished, otherwise Ended is emitted at once.
    connect(&source_, &IdleSource::Lost, this, [this] {
        emit SourceLost();
        End();
    });
    if (inhibition_ != nullptr) {
        connect(inhibition_, &Inhibition::Answered, this, [this](bool inhibited) {
            qCInfo(idleLog) << (inhibited ? "held back by an inhibitor" : "not held back");
            Do(decisions_.OnInhibitionAnswer(inhibited));
        });
        connect(inhibition_, &Inhibition::Released, this, [this] {
            qCInfo(idleLog) << "released";
            Do(decisions_.OnReleased());
        });
    }
    // An empty failure (clean exit, or the signal it was stopped by) is not reported; either way
    // the decisions hear of the end, so a crashed saver is tried again after a whole wait.
    connect(&saver_, &SaverChild::Ended, this, [this](const QString& failure) {
        qCInfo(idleLog) << "saver ended";
        if (!failure.isEmpty()) {
            emit SaverFailed(failure);
        }
        Do(decisions_.OnSaverEnded());
    });
}

void IdleWatcher::Start() {
    Do(decisions_.Start());
}

void IdleWatcher::ChangeWait(std::chrono::milliseconds wait) {
    Do(decisions_.OnWaitChanged(wait));
}

void IdleWatcher::End() {
    Do(decisions_.OnEnd());
}

// Actions run in the order the decisions returned them; Quit only emits Ended, and what follows is
// up to whoever listens.
void IdleWatcher::Do(const WatcherActions& actions) {
    for (const WatcherAction& action : actions) {
        switch (action.What) {
            case WatcherAction::Kind::Watch:
                qCInfo(idleLog) << "watching for" << action.Wait.count() << "ms without input";
                source_.Watch(action.Wait);
                break;
            case WatcherAction::Kind::AskInhibition:
                // Reached only with a non-null inhibition, since the decisions return
                // AskInhibition only when built with asksInhibition true.
                inhibition_->Ask();
                break;
            case WatcherAction::Kind::StartSaver:
                qCInfo(idleLog) << "saver started";
                saver_.Start();
                break;
            case WatcherAction::Kind::StopSaver:
                saver_.Stop();
                break;
            case WatcherAction::Kind::Quit:
                emit Ended();
                break;
        }
    }
}

}  // namespace zeto
