// Keeping the termination signals (SIGTERM, SIGINT, SIGHUP) off every thread but the main one,
// and dying of one once the run has cleaned up.
#pragma once

#include <csignal>

namespace zeto {

// The signals that end the program: a logout or a host's end, Ctrl+C, a closed terminal.
inline constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The termination signals as a set.
sigset_t TerminationSignalSet();

// Blocks the termination signals in the calling thread, and so in every thread it starts from now
// on. The main thread calls it before it starts any, and unblocks them once their handler is in
// place (`TerminationSignals`), so the handler runs only there.
void BlockTerminationSignals();

// Gives `signal` its default action again.
void HandleByDefault(int signal);

// Ends the process by `signal` with its default action; returns only when that does not end it.
void EndBySignal(int signal);

// Blocks the termination signals in this thread while it lives: a thread started meanwhile keeps
// them blocked for its whole life.
class TerminationSignalsBlocked {
public:
    TerminationSignalsBlocked();
    ~TerminationSignalsBlocked();
    TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
    TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

}  // namespace zeto
