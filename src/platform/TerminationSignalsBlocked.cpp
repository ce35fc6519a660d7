// Blocking the termination signals in a thread, for good or while a thread is started; ending by
// one.
#include "platform/TerminationSignalsBlocked.h"

#include <pthread.h>

namespace zeto {

sigset_t TerminationSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kTerminationSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

void BlockTerminationSignals() {
    const sigset_t set = TerminationSignalSet();
    // This changes only the calling thread's mask, and threads started afterwards inherit it.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void HandleByDefault(int signal) {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void EndBySignal(int signal) {
    // Restoring the default first keeps raise from reaching the program's handler again.
    // Unblocking just this signal in this thread lets it arrive before raise returns.
    HandleByDefault(signal);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
}

TerminationSignalsBlocked::TerminationSignalsBlocked() {
    const sigset_t set = TerminationSignalSet();
    // The old mask is saved so the destructor restores exactly that, including any signals already
    // blocked before.
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

TerminationSignalsBlocked::~TerminationSignalsBlocked() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace zeto
