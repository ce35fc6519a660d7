// Locks that keep copies apart: whatever lies at the lock's path, one holder at a time, released
// when the holder ends however it ends, and never a reason for the only copy not to run.
#include "platform/RuntimeLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

namespace zeto {
namespace {

class RuntimeLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

// What a copy of the program, a crashed one or a user may have left at the lock's path.
TEST_F(RuntimeLockTest, WhateverLiesAtThePathTheLockKeepsASecondHolderOut) {
    const QString lock = PathOf(QStringLiteral("zeto.lock"));
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"nothing", [] {}},
        {"an empty file", [&] { WriteFile(QStringLiteral("zeto.lock"), QByteArray()); }},
        {"the process id of a copy long gone",
         [&] { WriteFile(QStringLiteral("zeto.lock"), "999999\nzeto\nhost\n"); }},
        {"bytes of no meaning", [&] { WriteFile(QStringLiteral("zeto.lock"), "\xFF\x00\x01x"); }},
        {"a file nobody may write",
         [&] {
             WriteFile(QStringLiteral("zeto.lock"), QByteArray());
             ASSERT_TRUE(QFile::setPermissions(lock, QFile::ReadOwner));
         }},
        {"a folder", [&] { ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("zeto.lock"))); }},
        {"a symbolic link to a file",
         [&] {
             WriteFile(QStringLiteral("elsewhere"), QByteArray());
             ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("elsewhere")), lock));
         }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        {
            RuntimeLock first(lock);
            RuntimeLock second(lock);
            testing::internal::CaptureStderr();
            EXPECT_TRUE(first.TryTake());
            EXPECT_TRUE(first.TryTake()) << "held from before";
            EXPECT_FALSE(second.TryTake());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
        RuntimeLock after(lock);
        EXPECT_TRUE(after.TryTake()) << "free once the holder is gone";
        QFile::remove(lock);
        QDir(folder.path()).rmdir(QStringLiteral("zeto.lock"));
    }
}

TEST_F(RuntimeLockTest, AKilledHolderLetsTheNextTakeTheLock) {
    const QString lock = PathOf(QStringLiteral("zeto-sound.lock"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        RuntimeLock held(lock);
        const char taken = held.TryTake() ? 'y' : 'n';
        static_cast<void>(write(ready[1], &taken, 1));
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');

    RuntimeLock waiting(lock);
    EXPECT_FALSE(waiting.TryTake());
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(waiting.TryTake()) << "the next try after the holder died";
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RuntimeLockTest, APathThatCannotBeLockedIsReportedOnceAndCountsAsHeld) {
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("gone")), PathOf(QStringLiteral("dangling"))));
    struct Case {
        const char* name;
        QString path;
    };
    std::vector<Case> cases = {
        {"a folder that is not there", PathOf(QStringLiteral("missing/zeto.lock"))},
        {"a symbolic link to nothing", PathOf(QStringLiteral("dangling"))},
    };
    // The superuser may write anywhere.
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("closed")));
        ASSERT_TRUE(QFile::setPermissions(PathOf(QStringLiteral("closed")), QFile::ReadOwner));
        cases.push_back({"a folder the user may not write", PathOf(QStringLiteral("closed/l"))});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeLock lock(c.path);
        RuntimeLock other(c.path);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(lock.TryTake());
        EXPECT_TRUE(lock.TryTake());
        EXPECT_TRUE(other.TryTake()) << "every copy runs";
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string line = "zeto: cannot lock " + c.path.toStdString();
        EXPECT_EQ(said.find(line), 0u) << said;
        EXPECT_EQ(said.find(line, 1), said.rfind(line)) << "once for each lock: " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    }
}

TEST(RuntimeLockPathTest, LocksLiveInTheRuntimeFolder) {
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(RuntimeLockPath(QStringLiteral("zeto-sound.lock")),
              runtime.path() + QStringLiteral("/zeto-sound.lock"));
    qputenv("XDG_RUNTIME_DIR", previous);
}

}  // namespace
}  // namespace zeto
