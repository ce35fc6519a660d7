// SIGTERM, SIGHUP and SIGINT as a Qt signal: the handler writes the number into a pipe the event
// loop watches, which is all a handler may safely do.
#include "idle/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace zeto {

namespace {

int stopPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int signal) {
    // The interrupted code may be about to read errno.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals() {
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(stopPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        while (::read(stopPipe[0], &byte, 1) == 1) {
            emit Arrived(byte);
        }
    });
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        // A signal ignored from the start (nohup) stays ignored.
        if (action.sa_handler == SIG_IGN) {
            continue;
        }
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace zeto
