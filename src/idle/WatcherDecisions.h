// What the idle watcher does next, decided from what it hears: no Qt, so a table of events tests
// it.
#pragma once

#include <chrono>
#include <vector>

namespace zeto {

struct WatcherAction {
    enum class Kind {
        // Count `Wait` of no input afresh (IdleSource::Watch).
        Watch,
        // Ask whether a player holds the screen saver back.
        AskInhibition,
        StartSaver,
        StopSaver,
        // The watcher ends; the reason is the event that led here.
        Quit,
    };
    Kind What;
    std::chrono::milliseconds Wait{0};

    bool operator==(const WatcherAction&) const = default;
};

using WatcherActions = std::vector<WatcherAction>;

class WatcherDecisions {
public:
    // `waitFixed`: given on the command line, so the configuration file's wait never replaces it.
    // `asksInhibition`: some inhibition is there to ask before the saver starts.
    WatcherDecisions(std::chrono::milliseconds wait, bool waitFixed, bool asksInhibition);

    [[nodiscard]] WatcherActions Start();
    [[nodiscard]] WatcherActions OnIdle();
    [[nodiscard]] WatcherActions OnActive();
    [[nodiscard]] WatcherActions OnInhibitionAnswer(bool inhibited);
    // The last inhibitor went away.
    [[nodiscard]] WatcherActions OnReleased();
    // However it ended: a crashed saver is tried again after another whole wait, as is one that
    // ended on input.
    [[nodiscard]] WatcherActions OnSaverEnded();
    [[nodiscard]] WatcherActions OnWaitChanged(std::chrono::milliseconds wait);
    // The configuration file turned the idle start off, a termination signal came, or the idle
    // source went away: the saver ends first, then the watcher.
    [[nodiscard]] WatcherActions OnEnd();

    bool Ended() const { return phase_ == Phase::Ended; }

private:
    enum class Phase { NotStarted, Waiting, Asking, Inhibited, SaverRunning, Stopping, Ended };

    WatcherActions WatchAgain();

    std::chrono::milliseconds wait_;
    bool waitFixed_;
    bool asksInhibition_;
    Phase phase_ = Phase::NotStarted;
};

}  // namespace zeto
