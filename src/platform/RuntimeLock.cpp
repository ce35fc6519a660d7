// Advisory locks on files in the user's runtime folder.
#include "platform/RuntimeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace zeto {

namespace {

// Opens the file at `path` for reading, making an empty one of mode 0600 where nothing is.
// Read-only: a lock needs no more, and a file the user may only read still serves. Non-blocking, so
// a FIFO put there never holds the program up. A symbolic link is not followed: in the shared
// temporary folder another user could point it at a file they hold locked. -1 with errno set when
// nothing can be opened.
int OpenLockFile(const QByteArray& path) {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = ::open(path.constData(), kFlags);
        if (descriptor >= 0 || errno != ENOENT) {
            return descriptor;
        }
        // EEXIST: another copy made the file just now.
        const int made = ::open(path.constData(), kFlags | O_CREAT | O_EXCL, 0600);
        if (made >= 0 || errno != EEXIST) {
            return made;
        }
    }
    return -1;
}

// Why the open file cannot serve as our lock, or nothing. Anyone who may open a file can hold a
// lock on it, so only a regular file of our own with no other name keeps other users out: one
// they made, or a second name they gave to a file of ours they may read, would let them stop us.
QString UnfitLockFile(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return QStringLiteral("not a regular file");
    }
    if (status.st_uid != ::geteuid()) {
        return QStringLiteral("owned by another user");
    }
    if (status.st_nlink != 1) {
        return QStringLiteral("a file with more than one name");
    }
    return QString();
}

}  // namespace

QString RuntimeLockPath(const QString& name) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        // A folder every user shares: the name is the user's own, so one user's copy never stops
        // another's.
        return QDir::tempPath() + QStringLiteral("/zeto-%1-").arg(::getuid()) + name;
    }
    return folder + u'/' + name;
}

RuntimeLock::RuntimeLock(QString path) : path_(std::move(path)) {}

RuntimeLock::~RuntimeLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool RuntimeLock::TryTake() {
    if (held_ || unusable_) {
        return true;
    }
    if (descriptor_ < 0) {
        descriptor_ = OpenLockFile(QFile::encodeName(path_));
        if (descriptor_ < 0) {
            GiveUp(errno == ELOOP ? QStringLiteral("a symbolic link")
                                  : QString::fromLocal8Bit(std::strerror(errno)));
            return true;
        }
        const QString unfit = UnfitLockFile(descriptor_);
        if (!unfit.isEmpty()) {
            GiveUp(unfit);
            return true;
        }
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return true;
    }
    if (errno == EWOULDBLOCK) {
        return false;
    }
    GiveUp(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

void RuntimeLock::GiveUp(const QString& reason) {
    unusable_ = true;
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    const QByteArray line =
        QStringLiteral("zeto: cannot lock %1 (%2); going on as if this copy held it.\n")
            .arg(path_, reason)
            .toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

}  // namespace zeto
