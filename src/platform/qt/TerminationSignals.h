// SIGTERM, SIGINT and SIGHUP as a call on the Qt event loop, so a run ends through its own loops.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <vector>

namespace zeto {

class TerminationSignals {
public:
    // `onSignal` runs on the event loop after any of the signals; one object at a time.
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The first signal that arrived, 0 while none has. A host expects its module to die of it:
    // the program raises it again once everything is cleaned up.
    int Received() const { return received_; }

private:
    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<int> handled_;
    int received_ = 0;
};

// Ends the process by `signal` with its default action; returns only when that does not end it.
void EndBySignal(int signal);

}  // namespace zeto
