#include "platform/TeardownDeadline.h"

#include "platform/TerminationSignalsBlocked.h"

namespace zeto {

TeardownDeadline::TeardownDeadline(std::chrono::milliseconds limit, std::function<void()> endNow) {
    // A termination signal still goes to the main thread, whose handler is in place.
    const TerminationSignalsBlocked blocked;
    watch_ = std::thread([this, limit, endNow = std::move(endNow)] {
        std::unique_lock lock(mutex_);
        if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
            endNow();
        }
    });
}

TeardownDeadline::~TeardownDeadline() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    watch_.join();
}

}  // namespace zeto
