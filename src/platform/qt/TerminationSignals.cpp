// SIGTERM, SIGINT and SIGHUP as a call on the Qt event loop: the handler only notes the signal and
// writes its number to a socket the loop watches, the one thing a signal handler may safely do.
#include "platform/qt/TerminationSignals.h"

#include <pthread.h>
#include <sys/socket.h>
#include <ucontext.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/TerminationSignalsBlocked.h"

namespace zeto {

namespace {

int signalSockets[2] = {-1, -1};
std::atomic<int> firstSignal{0};
static_assert(std::atomic<int>::is_always_lock_free,
              "the handler may only touch lock-free atomics");
// The thread that made the handler's object, the one that may take the signals.
pthread_t takingThread;

// Whatever the interrupted code was about to read from errno stays. The socket never blocks: when
// it is full, the loop has a wake-up pending already.
extern "C" void OnTerminationSignal(int signal, siginfo_t*, void* context) {
    const int savedErrno = errno;
    if (pthread_equal(pthread_self(), takingThread) == 0) {
        // A thread Qt started after the main thread took the signals on (a pool's, D-Bus's): it
        // blocks them from its return on and hands this one to the main thread.
        auto* interrupted = static_cast<ucontext_t*>(context);
        for (const int handled : kTerminationSignals) {
            sigaddset(&interrupted->uc_sigmask, handled);
        }
        pthread_kill(takingThread, signal);
    } else {
        int none = 0;
        firstSignal.compare_exchange_strong(none, signal);
        const auto byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    }
    errno = savedErrno;
}

void HandleBy(int signal, void (*handler)(int, siginfo_t*, void*)) {
    struct sigaction action = {};
    action.sa_sigaction = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    sigaction(signal, &action, nullptr);
}

void UnblockInThisThread() {
    const sigset_t set = TerminationSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

// Takes every wake-up written so far, so many signals make one call.
void DrainSocket() {
    unsigned char bytes[64];
    while (::read(signalSockets[1], bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes)) {
    }
}

// A message box or dialog waits for a user who is logging out: each one is closed as Esc would,
// and its own event loop returns once the signal's call is done.
void CloseModalWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->isModal()) {
            continue;
        }
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            dialog->reject();
        } else {
            widget->close();
        }
    }
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    firstSignal = 0;
    takingThread = pthread_self();
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) == 0) {
        notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            DrainSocket();
            CloseModalWindows();
            onSignal_();
        });
        for (const int signal : kTerminationSignals) {
            // A signal ignored from the start (nohup) stays ignored.
            struct sigaction current = {};
            sigaction(signal, nullptr, &current);
            if (current.sa_handler != SIG_IGN) {
                HandleBy(signal, OnTerminationSignal);
                handled_.push_back(signal);
            }
        }
    }
    // Without a handler the signals end the program by their default action, which still beats
    // leaving them blocked.
    UnblockInThisThread();
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) {
        return;
    }
    for (const int signal : handled_) {
        HandleByDefault(signal);
    }
    notifier_.reset();
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

int TerminationSignalReceived() {
    return firstSignal;
}

}  // namespace zeto
