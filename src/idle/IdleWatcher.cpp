// The idle watcher's wiring: the source, the inhibitions and the saver child in, the decisions'
// actions out.
#include "idle/IdleWatcher.h"

namespace zeto {

IdleWatcher::IdleWatcher(IdleSource& source, Inhibition* inhibition, SaverChild& saver,
                         std::chrono::milliseconds wait, bool waitFixed)
    : source_(source),
      inhibition_(inhibition),
      saver_(saver),
      decisions_(wait, waitFixed, inhibition != nullptr) {
    connect(&source_, &IdleSource::Idle, this, [this] { Do(decisions_.OnIdle()); });
    connect(&source_, &IdleSource::Active, this, [this] { Do(decisions_.OnActive()); });
    connect(&source_, &IdleSource::Lost, this, [this] {
        emit SourceLost();
        End();
    });
    if (inhibition_ != nullptr) {
        connect(inhibition_, &Inhibition::Answered, this,
                [this](bool inhibited) { Do(decisions_.OnInhibitionAnswer(inhibited)); });
        connect(inhibition_, &Inhibition::Released, this, [this] { Do(decisions_.OnReleased()); });
    }
    connect(&saver_, &SaverChild::Ended, this, [this](const QString& failure) {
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

void IdleWatcher::Do(const WatcherActions& actions) {
    for (const WatcherAction& action : actions) {
        switch (action.What) {
            case WatcherAction::Kind::Watch:
                source_.Watch(action.Wait);
                break;
            case WatcherAction::Kind::AskInhibition:
                inhibition_->Ask();
                break;
            case WatcherAction::Kind::StartSaver:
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
