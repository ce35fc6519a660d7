// Locks that keep copies apart: whatever lies at the lock's path, one holder at a time, released
// when the holder ends however it ends, and never a reason for the only copy not to run.
#include "platform/RuntimeLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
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

// Each test gets its own temporary folder, which QTemporaryDir removes with its contents when the
// fixture ends.
class RuntimeLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    // A failed assertion ends only this helper; the file closes when QFile leaves scope.
    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

// What a copy of the program, a crashed one or the user may have left at the lock's path.
TEST_F(RuntimeLockTest, WhateverTheUserLeftAtThePathTheLockKeepsASecondHolderOut) {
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
             // The owner may only read it, so the lock has to work on a file it cannot open for
             // writing.
             ASSERT_TRUE(QFile::setPermissions(lock, QFile::ReadOwner));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The leftover is put at the path before either lock is made.
        c.leave();
        {
            RuntimeLock first(lock);
            RuntimeLock second(lock);
            // Stderr is captured to show that none of these leftovers makes the lock print
            // anything.
            testing::internal::CaptureStderr();
            EXPECT_TRUE(first.TryTake());
            // Taking again while already holding succeeds rather than contending with itself.
            EXPECT_TRUE(first.TryTake()) << "held from before";
            EXPECT_FALSE(second.TryTake());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
        // first and second were destroyed at the end of the block, so a fresh lock succeeding
        // shows that destruction released the hold.
        RuntimeLock after(lock);
        EXPECT_TRUE(after.TryTake()) << "free once the holder is gone";
        // The path is cleared before the next case's leftover is put in place.
        QFile::remove(lock);
    }
}

TEST_F(RuntimeLockTest, ALockFileIsMadeForItsUserAlone) {
    const QString lock = PathOf(QStringLiteral("zeto.lock"));
    // With umask 0 every mode bit asked for survives, so a 0600 result comes from the lock itself
    // and not from a restrictive mask.
    const mode_t previous = umask(0);
    RuntimeLock made(lock);
    EXPECT_TRUE(made.TryTake());
    umask(previous);
    struct stat status {};
    // lstat does not follow links, so S_ISREG shows a plain file at the path itself.
    ASSERT_EQ(lstat(QFile::encodeName(lock).constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // 07777 keeps the permission, setuid, setgid and sticky bits; only owner read and write may
    // remain.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(RuntimeLockTest, AKilledHolderLetsTheNextTakeTheLock) {
    const QString lock = PathOf(QStringLiteral("zeto-sound.lock"));
    int ready[2];
    // The parent blocks on the pipe until the child reports whether it took the lock, so its own
    // attempt comes strictly after.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    // The child holds the lock until it is killed; _exit skips exit handlers and the test
    // framework's teardown in the forked copy.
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
    // SIGKILL runs no code in the holder, so the release cannot depend on the holder cleaning up.
    // waitpid makes sure the child is gone before the next try.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(waiting.TryTake()) << "the next try after the holder died";
    close(ready[0]);
    close(ready[1]);
}

// Where the lock cannot be used, or could be held by another user (who in the shared temporary
// folder may make the file, or a link, before the program does), every copy runs and says why.
TEST_F(RuntimeLockTest, APathThatCannotBeLockedIsReportedOnceAndCountsAsHeld) {
    const QString lock = PathOf(QStringLiteral("zeto.lock"));
    const QString elsewhere = PathOf(QStringLiteral("elsewhere"));
    // Held all through the case, as another user holding the file they made would.
    QFile holder;
    const auto holdLocked = [&](const QString& path) {
        holder.setFileName(path);
        ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
        // LOCK_NB makes this fail at once instead of waiting if the file is already locked.
        ASSERT_EQ(flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    };
    struct Case {
        const char* name;
        QString path;
        std::function<void()> leave;
    };
    std::vector<Case> cases = {
        {"a folder that is not there", PathOf(QStringLiteral("missing/zeto.lock")), [] {}},
        {"a folder", lock,
         [&] { ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("zeto.lock"))); }},
        {"a FIFO", lock, [&] { ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0600), 0); }},
        {"a symbolic link to nothing", lock, [&] { ASSERT_TRUE(QFile::link(elsewhere, lock)); }},
        {"a symbolic link to a file held locked", lock,
         [&] {
             WriteFile(QStringLiteral("elsewhere"), QByteArray());
             ASSERT_TRUE(QFile::link(elsewhere, lock));
             holdLocked(elsewhere);
         }},
        {"a second name of a file held locked", lock,
         [&] {
             WriteFile(QStringLiteral("elsewhere"), QByteArray());
             // A hard link gives the held file a second name, so the lock path and the held path
             // are the same file.
             ASSERT_EQ(link(QFile::encodeName(elsewhere).constData(),
                            QFile::encodeName(lock).constData()),
                       0);
             holdLocked(elsewhere);
         }},
    };
    // Only the superuser can give a file to another user, or be kept out of a folder.
    if (geteuid() == 0) {
        cases.push_back({"another user's file held locked", lock, [&] {
                             WriteFile(QStringLiteral("zeto.lock"), QByteArray());
                             // The file is handed to another user id and then locked, as that user
                             // would hold it.
                             ASSERT_EQ(chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);
                             holdLocked(lock);
                         }});
    } else {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("closed")));
        // With only read permission for its owner, the folder cannot take new files, so the lock
        // cannot be made inside it.
        ASSERT_TRUE(QFile::setPermissions(PathOf(QStringLiteral("closed")), QFile::ReadOwner));
        cases.push_back(
            {"a folder the user may not write", PathOf(QStringLiteral("closed/l")), [] {}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        {
            RuntimeLock lock(c.path);
            RuntimeLock other(c.path);
            testing::internal::CaptureStderr();
            // Success here means the program still runs; the reason goes to stderr instead.
            EXPECT_TRUE(lock.TryTake());
            EXPECT_TRUE(lock.TryTake());
            EXPECT_TRUE(other.TryTake()) << "every copy runs";
            const std::string said = testing::internal::GetCapturedStderr();
            const std::string line = "zeto: cannot lock " + c.path.toStdString();
            // The report must open the captured output, at offset 0.
            EXPECT_EQ(said.find(line), 0u) << said;
            // Searching from offset 1 must find the last occurrence. With exactly two reports, the
            // second is both; with one report, find gives npos while rfind gives 0, and the check
            // fails.
            EXPECT_EQ(said.find(line, 1), said.rfind(line)) << "once for each lock: " << said;
            // Two newlines: one report line from lock and one from other, none from lock's second
            // TryTake.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
        }
        // Closing the holder drops its flock before the files are removed, leaving the folder
        // ready for the next case.
        holder.close();
        QFile::remove(lock);
        QFile::remove(elsewhere);
        // rmdir removes only an empty folder, which only the folder case leaves at this path.
        QDir(folder.path()).rmdir(QStringLiteral("zeto.lock"));
    }
}

TEST(RuntimeLockPathTest, LocksLiveInTheRuntimeFolder) {
    // The variable is saved and set back afterwards, so later tests see the value they started
    // with.
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // Owner read, write and execute only, mode 0700.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(RuntimeLockPath(QStringLiteral("zeto-sound.lock")),
              runtime.path() + QStringLiteral("/zeto-sound.lock"));
    qputenv("XDG_RUNTIME_DIR", previous);
}

}  // namespace
}  // namespace zeto
