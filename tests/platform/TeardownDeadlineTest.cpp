// The limit on the program's end: a teardown that hangs past it ends the process; one that
// finishes in time ends nothing.
#include "platform/TeardownDeadline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

namespace zeto {
namespace {

using std::chrono::milliseconds;

TEST(TeardownDeadlineTest, ATeardownThatFinishesInTimeEndsNothing) {
    std::atomic<bool> ended = false;
    {
        const TeardownDeadline deadline(milliseconds(60'000), [&ended] { ended = true; });
    }
    EXPECT_FALSE(ended);
}

TEST(TeardownDeadlineTest, ATeardownThatHangsPastTheLimitIsEnded) {
    std::promise<void> endCalled;
    std::future<void> called = endCalled.get_future();
    const TeardownDeadline deadline(milliseconds(10), [&endCalled] { endCalled.set_value(); });
    // The hang: the teardown waits for something that comes only when the process is ended.
    EXPECT_EQ(called.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

}  // namespace
}  // namespace zeto
