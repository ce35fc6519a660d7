// A limit on how long the program may take to end once its work is done.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zeto {

// Calls `endNow` on a thread of its own when it is still alive `limit` after it was made. A
// window system library that hangs while it disconnects must not keep a finished run alive, still
// holding its locks: Qt 6.4's Wayland client can lose a read its event threads share when it is
// stopped at the wrong moment, and then waits for that thread forever. `endNow` is expected to end
// the process.
class TeardownDeadline {
public:
    TeardownDeadline(std::chrono::milliseconds limit, std::function<void()> endNow);
    ~TeardownDeadline();
    TeardownDeadline(const TeardownDeadline&) = delete;
    TeardownDeadline& operator=(const TeardownDeadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watch_;
};

}  // namespace zeto
