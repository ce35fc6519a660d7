// SIGTERM, SIGINT and SIGHUP as a call on the Qt event loop: the handler only writes the signal's
// number to a socket the loop watches, the one thing a signal handler may safely do.
#include "platform/qt/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace zeto {

namespace {

int signalSockets[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnTerminationSignal(int signal) {
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char byte = 0;
        if (::read(signalSockets[1], &byte, 1) != 1) {
            return;
        }
        if (received_ == 0) {
            received_ = byte;
        }
        onSignal_();
    });
    for (const int signal : kSignals) {
        // A signal ignored from the start (nohup) stays ignored.
        struct sigaction current = {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != SIG_IGN) {
            Handle(signal, OnTerminationSignal);
            handled_.push_back(signal);
        }
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) {
        return;
    }
    for (const int signal : handled_) {
        Handle(signal, SIG_DFL);
    }
    notifier_.reset();
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void EndBySignal(int signal) {
    Handle(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
}

}  // namespace zeto
