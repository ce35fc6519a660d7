// SIGTERM, SIGINT and SIGHUP as a call on the Qt event loop, so a run ends through its own loops,
// whatever modal window is open then.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <vector>

namespace zeto {

class TerminationSignals {
public:
    // Puts the handler in place and then unblocks the signals in the calling thread, the main one
    // (see `BlockTerminationSignals`). After a signal, on the event loop (a modal window's own
    // loop included), every modal window open is closed, so its loop returns, and `onSignal`
    // runs. One object at a time.
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<int> handled_;
};

// The first termination signal that arrived since the last `TerminationSignals` was made, 0 while
// none has. A host expects its module to die of it: the program raises it again once everything
// is cleaned up. Nobody is left to answer a message box once one has come.
int TerminationSignalReceived();

}  // namespace zeto
