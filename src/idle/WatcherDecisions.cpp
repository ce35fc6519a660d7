// What the idle watcher does next, decided from what it hears.
#include "idle/WatcherDecisions.h"

namespace zeto {

namespace {

WatcherAction Do(WatcherAction::Kind what) {
    return WatcherAction{what, std::chrono::milliseconds{0}};
}

}  // namespace

WatcherDecisions::WatcherDecisions(std::chrono::milliseconds wait, bool waitFixed,
                                   bool asksInhibition)
    : wait_(wait), waitFixed_(waitFixed), asksInhibition_(asksInhibition) {}

WatcherActions WatcherDecisions::WatchAgain() {
    phase_ = Phase::Waiting;
    return {WatcherAction{WatcherAction::Kind::Watch, wait_}};
}

WatcherActions WatcherDecisions::Start() {
    if (phase_ != Phase::NotStarted) {
        return {};
    }
    return WatchAgain();
}

WatcherActions WatcherDecisions::OnIdle() {
    if (phase_ != Phase::Waiting) {
        return {};
    }
    if (asksInhibition_) {
        phase_ = Phase::Asking;
        return {Do(WatcherAction::Kind::AskInhibition)};
    }
    phase_ = Phase::SaverRunning;
    return {Do(WatcherAction::Kind::StartSaver)};
}

WatcherActions WatcherDecisions::OnActive() {
    // The source counts the next wait from this input by itself; a late answer is then ignored.
    if (phase_ == Phase::Asking || phase_ == Phase::Inhibited) {
        phase_ = Phase::Waiting;
    }
    return {};
}

WatcherActions WatcherDecisions::OnInhibitionAnswer(bool inhibited) {
    if (phase_ != Phase::Asking) {
        return {};
    }
    if (inhibited) {
        phase_ = Phase::Inhibited;
        return {};
    }
    phase_ = Phase::SaverRunning;
    return {Do(WatcherAction::Kind::StartSaver)};
}

WatcherActions WatcherDecisions::OnReleased() {
    // The idle time has to be reached again after the player let go.
    if (phase_ != Phase::Inhibited) {
        return {};
    }
    return WatchAgain();
}

WatcherActions WatcherDecisions::OnSaverEnded() {
    if (phase_ == Phase::SaverRunning) {
        return WatchAgain();
    }
    if (phase_ == Phase::Stopping) {
        phase_ = Phase::Ended;
        return {Do(WatcherAction::Kind::Quit)};
    }
    return {};
}

WatcherActions WatcherDecisions::OnWaitChanged(std::chrono::milliseconds wait) {
    if (waitFixed_ || wait == wait_) {
        return {};
    }
    wait_ = wait;
    // A running saver keeps running; the new wait counts from its end.
    if (phase_ == Phase::Waiting || phase_ == Phase::Asking || phase_ == Phase::Inhibited) {
        return WatchAgain();
    }
    return {};
}

WatcherActions WatcherDecisions::OnEnd() {
    switch (phase_) {
        case Phase::SaverRunning:
            phase_ = Phase::Stopping;
            return {Do(WatcherAction::Kind::StopSaver)};
        case Phase::Stopping:
        case Phase::Ended:
            return {};
        default:
            phase_ = Phase::Ended;
            return {Do(WatcherAction::Kind::Quit)};
    }
}

}  // namespace zeto
