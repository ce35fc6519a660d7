// The watcher follows the configuration file as the settings window replaces it.
#include "idle/IdleStartFollower.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "support/QtTestApp.h"

namespace zeto {
namespace {

// Filled by the signal handlers: every wait WaitChanged reports, in order, and how many times
// TurnedOff fired.
struct Heard {
    std::vector<std::chrono::milliseconds> waits;
    int turnedOff = 0;
};

class IdleStartFollowerTest : public test::QtTest {
protected:
    // A follower of a file that starts as `choice`.
    void Follow(const IdleStartChoice& choice) {
        // The file sits in the temporary folder, so each test starts from its own copy and the
        // folder removes it at the end.
        file_ = folder_.filePath(QStringLiteral("ZETO.ini"));
        ASSERT_TRUE(WriteIdleStartChoice(file_, choice).Ok());
        // The file is written before the follower exists, so the starting choice is never heard as
        // a change; only later writes reach the signals, as the first test shows by never hearing
        // its 10.
        follower_ = std::make_unique<IdleStartFollower>(file_);
        QObject::connect(follower_.get(), &IdleStartFollower::WaitChanged,
                         [this](std::chrono::milliseconds wait) { heard_.waits.push_back(wait); });
        QObject::connect(follower_.get(), &IdleStartFollower::TurnedOff,
                         [this] { ++heard_.turnedOff; });
    }

    void Write(const IdleStartChoice& choice) {
        ASSERT_TRUE(WriteIdleStartChoice(file_, choice).Ok());
        // Returns once the follower has read the new file, so the checks that follow see every
        // signal that write caused; a write equal to Current() returns at once.
        ASSERT_TRUE(
            test::RunEventsUntil([this, choice] { return follower_->Current() == choice; }));
    }

    QTemporaryDir folder_;
    QString file_;
    std::unique_ptr<IdleStartFollower> follower_;
    Heard heard_;
};

TEST_F(IdleStartFollowerTest, ANewWaitIsHeardAndTurningOffEndsIt) {
    Follow({true, 10});
    Write({true, 3});
    // The same choice again must not add a second entry: only a changed wait is heard.
    Write({true, 3});
    Write({true, 180});
    // The file's numbers are minutes and the signal carries milliseconds, so 3 is heard as
    // minutes(3), that is 180000 ms.
    EXPECT_EQ(heard_.waits, (std::vector<std::chrono::milliseconds>{std::chrono::minutes(3),
                                                                    std::chrono::minutes(180)}));
    // Turning off emits TurnedOff once and reports no wait of its own.
    Write({false, 180});
    EXPECT_EQ(heard_.turnedOff, 1);
}

TEST_F(IdleStartFollowerTest, AWatcherStartedByHandWhileOffRunsUntilTheFileGoesFromOnToOff) {
    Follow({false, 10});
    // Changing the minutes while the file stays off is neither a wait nor a turning off.
    Write({false, 5});
    EXPECT_EQ(heard_.turnedOff, 0);
    // Going from off to on is heard as a wait even though the minutes stayed 5; the on-to-off step
    // that follows is what counts as turning off.
    Write({true, 5});
    Write({false, 5});
    EXPECT_EQ(heard_.turnedOff, 1);
    EXPECT_EQ(heard_.waits, (std::vector<std::chrono::milliseconds>{std::chrono::minutes(5)}));
}

}  // namespace
}  // namespace zeto
