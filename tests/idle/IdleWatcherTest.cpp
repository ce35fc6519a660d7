// The watcher's wiring with a real child process: a crashing saver never ends the watcher, and the
// end stops a running saver before the watcher ends.
#include "idle/IdleWatcher.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <vector>

#include "support/QtTestApp.h"

namespace zeto {
namespace {

using std::chrono::milliseconds;

// Idle and Active only when the test says; records each wait asked for.
class FakeIdleSource : public IdleSource {
public:
    // Only records the wait; Idle comes only from GoIdle and Active never comes, so the test alone
    // decides when the saver starts.
    void Watch(milliseconds wait) override { watches.push_back(wait); }
    void GoIdle() { emit Idle(); }
    std::vector<milliseconds> watches;
};

struct Recorded {
    QStringList failures;
    int ends = 0;
};

class IdleWatcherTest : public test::QtTest {
protected:
    // A watcher whose saver is the shell command `saver`.
    void Watch(const QString& saver) {
        // The saver is `/bin/sh -c saver`, so each test's command is shell text.
        saver_ = std::make_unique<SaverChild>(QStringLiteral("/bin/sh"),
                                              QStringList{QStringLiteral("-c"), saver});
        watcher_ =
            std::make_unique<IdleWatcher>(source_, nullptr, *saver_, milliseconds(2000), false);
        QObject::connect(watcher_.get(), &IdleWatcher::SaverFailed,
                         [this](const QString& how) { recorded_.failures << how; });
        QObject::connect(watcher_.get(), &IdleWatcher::Ended, [this] { ++recorded_.ends; });
        // Start asks the source for the first wait, which is why the crash test expects one watch
        // more than the number of runs.
        watcher_->Start();
    }

    FakeIdleSource source_;
    std::unique_ptr<SaverChild> saver_;
    std::unique_ptr<IdleWatcher> watcher_;
    Recorded recorded_;
};

TEST_F(IdleWatcherTest, ACrashingSaverIsSaidAndTriedAgainAfterTheNextWait) {
    // `$$` is the shell's own pid, so the shell kills itself with SIGSEGV, which the watcher
    // reports as "signal 11".
    Watch(QStringLiteral("kill -SEGV $$"));
    for (int run = 1; run <= 2; ++run) {
        source_.GoIdle();
        ASSERT_TRUE(test::RunEventsUntil([this, run] { return recorded_.failures.size() == run; }));
        EXPECT_EQ(recorded_.failures.back(), QStringLiteral("signal 11"));
        // After each crash the watcher asks for the wait again: one watch from Start plus one per
        // crash, and Ended never comes.
        EXPECT_EQ(source_.watches.size(), static_cast<std::size_t>(run + 1));
    }
    EXPECT_EQ(recorded_.ends, 0);
}

TEST_F(IdleWatcherTest, AFailedStartAndAFailureStatusAreSaid) {
    Watch(QStringLiteral("exit 3"));
    source_.GoIdle();
    ASSERT_TRUE(test::RunEventsUntil([this] { return recorded_.failures.size() == 1; }));
    // An exit with a non-zero code is reported with its code.
    EXPECT_EQ(recorded_.failures.front(), QStringLiteral("status 3"));

    // A program that does not exist fails at the start itself; that failure is also reported
    // through SaverFailed, checked here only as non-empty text.
    SaverChild missing(QStringLiteral("/nonexistent/zeto"), {QStringLiteral("/s")});
    IdleWatcher watcher(source_, nullptr, missing, milliseconds(2000), false);
    QString failure;
    QObject::connect(&watcher, &IdleWatcher::SaverFailed,
                     [&failure](const QString& how) { failure = how; });
    watcher.Start();
    source_.GoIdle();
    ASSERT_TRUE(test::RunEventsUntil([&failure] { return !failure.isEmpty(); }));
    EXPECT_EQ(recorded_.ends, 0);
}

TEST_F(IdleWatcherTest, TheEndStopsTheRunningSaverFirst) {
    // `exec` replaces the shell with sleep, so the running child is the sleep itself and keeps
    // running until stopped.
    Watch(QStringLiteral("exec sleep 60"));
    source_.GoIdle();
    ASSERT_TRUE(test::RunEventsUntil([this] { return saver_->Running(); }));
    watcher_->End();
    // End does not finish at once: Ended comes only after the running saver has stopped.
    EXPECT_EQ(recorded_.ends, 0);
    ASSERT_TRUE(test::RunEventsUntil([this] { return recorded_.ends == 1; }));
    EXPECT_FALSE(saver_->Running());
    // Stopped by us: no failure to tell of.
    EXPECT_TRUE(recorded_.failures.isEmpty());
}

// Destroying the SaverChild while its child still runs kills the child without emitting Ended.
TEST_F(IdleWatcherTest, ASaverStillRunningWhenItsChildGoesIsKilledQuietly) {
    const QTemporaryDir folder;
    const QString pidFile = folder.filePath(QStringLiteral("pid"));
    auto saver = std::make_unique<SaverChild>(
        QStringLiteral("/bin/sh"),
        QStringList{QStringLiteral("-c"),
                    QStringLiteral("echo $$ >'%1'; exec sleep 60").arg(pidFile)});
    int ended = 0;
    QObject::connect(saver.get(), &SaverChild::Ended, [&ended] { ++ended; });
    saver->Start();
    QFile written(pidFile);
    // The shell may not have written the file yet, so the test waits until the file has content.
    ASSERT_TRUE(test::RunEventsUntil([&written] { return written.size() > 0; }));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const pid_t pid = written.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    saver.reset();
    EXPECT_EQ(ended, 0);
    // Signal 0 only probes: -1 with ESRCH means no such process is left.
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

}  // namespace
}  // namespace zeto
