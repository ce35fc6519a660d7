// Advisory locks on files in the user's runtime folder.
#include "platform/RuntimeLock.h"

#include <fcntl.h>
#include <sys/file.h>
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

// Opens what is at `path` for reading, making an empty file where nothing is. Read-only: a lock
// needs no more, and a file the user may only read still serves. Non-blocking, so a FIFO put there
// never holds the program up. -1 with errno set when nothing can be opened.
int OpenLockFile(const QByteArray& path) {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = ::open(path.constData(), kFlags);
        if (descriptor >= 0 || errno != ENOENT) {
            return descriptor;
        }
        // O_EXCL never makes the target of a symbolic link; EEXIST here means another copy made
        // the file just now, or a link points at nothing.
        const int made = ::open(path.constData(), kFlags | O_CREAT | O_EXCL, 0600);
        if (made >= 0 || errno != EEXIST) {
            return made;
        }
    }
    return -1;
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
            GiveUp(errno == EEXIST ? QStringLiteral("a symbolic link to nothing")
                                   : QString::fromLocal8Bit(std::strerror(errno)));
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
