// A listening socket that takes connections and never answers them.
#include "SilentSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <thread>

namespace zeto::test {

namespace {

// `AwaitConnections` stops 20 s after it is called, however many connections came.
constexpr qint64 kDeadlineMs = 20'000;

}  // namespace

SilentSocket::SilentSocket(const QString& path) : path_(QFile::encodeName(path)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path with no room for the terminating zero leaves `listener_` at -1, so `Listening` is
    // false.
    if (static_cast<size_t>(path_.size()) >= sizeof(address.sun_path)) {
        return;
    }
    std::copy(path_.begin(), path_.end(), address.sun_path);
    // Non-blocking, so `accept4` returns at once when no connection is pending instead of stalling
    // the wait loop.
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ >= 0 &&
        (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
         listen(listener_, 16) != 0)) {
        close(listener_);
        listener_ = -1;
    }
}

SilentSocket::~SilentSocket() {
    // Connections stay open until here, so clients see a server that accepted and never answers.
    for (const int connection : connections_) {
        close(connection);
    }
    if (listener_ >= 0) {
        close(listener_);
    }
}

int SilentSocket::AwaitConnections(int count) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Drains every pending connection. The loop ends when `accept4` fails, which includes none
        // being left. With `listener_` at -1 it fails at once and the wait runs to the deadline.
        for (int taken = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); taken >= 0;
             taken = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) {
            connections_.push_back(taken);
        }
        // Checked after draining, so the count returned can exceed `count`.
        if (static_cast<int>(connections_.size()) >= count || waited.elapsed() > kDeadlineMs) {
            return static_cast<int>(connections_.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace zeto::test
