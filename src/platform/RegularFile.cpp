// Opening only regular files, reading them within a limit, and replacing files atomically.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "platform/FileErrorReason.h"

namespace zeto {

namespace {

constexpr qsizetype kReadPieceBytes = 64 * 1024;

// The kind of failure a system error number stands for, as Qt's file classes report it.
QFileDevice::FileError ErrorOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return QFileDevice::PermissionsError;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case ENOMEM:
        case EMFILE:
        case ENFILE:
            return QFileDevice::ResourceError;
        default:
            return QFileDevice::OpenError;
    }
}

// The new file is made by whoever saves; one that replaces another user's file (the superuser
// saving in a user's folder) gives it back to its owner and group, with its mode, which a change
// of owner may have cut. Where the owner cannot be kept (an ordinary user saving another's file
// in a shared folder) the save still goes ahead, as the file would be lost otherwise.
void KeepOwner(const QString& path, int descriptor) {
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0) {
        return;
    }
    struct stat made {};
    if (::fstat(descriptor, &made) != 0 ||
        (made.st_uid == old.st_uid && made.st_gid == old.st_gid)) {
        return;
    }
    if (::fchown(descriptor, old.st_uid, old.st_gid) == 0) {
        static_cast<void>(::fchmod(descriptor, old.st_mode & 07777));
    }
}

}  // namespace

bool NamesNoFile(const QString& path) {
    return path.isEmpty() || path.contains(QChar(u'\0'));
}

bool IsRegularFile(const QString& path) {
    struct stat status {};
    return !NamesNoFile(path) && ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

bool OpenRegularFile(const QString& path, QFile& file) {
    if (!IsRegularFile(path)) {
        return false;
    }
    // Non-blocking, in case a FIFO took the file's place since the check.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(descriptor, F_SETFL, O_RDONLY) != 0) {
        ::close(descriptor);
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

FileContents ReadRegularFile(const QString& path, qsizetype limit) {
    FileContents contents;
    const auto fail = [&](QFileDevice::FileError error) {
        contents.Read = Outcome::Failure(FileErrorReason(path, FileAccess::Read, error));
        contents.Bytes.clear();
        return contents;
    };
    struct stat status {};
    if (NamesNoFile(path) || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int error = NamesNoFile(path) ? ENOENT : errno;
        contents.NoFile = error == ENOENT;
        return fail(ErrorOf(error));
    }
    if (!S_ISREG(status.st_mode)) {
        contents.NoFile = true;
        return fail(QFileDevice::NoError);
    }
    QFile file;
    if (!OpenRegularFile(path, file)) {
        return fail(ErrorOf(errno));
    }
    // One byte past the limit tells a cut file from one that just fits.
    while (contents.Bytes.size() <= limit) {
        const QByteArray piece =
            file.read(std::min(kReadPieceBytes, limit + 1 - contents.Bytes.size()));
        if (piece.isEmpty()) {
            break;
        }
        contents.Bytes += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        return fail(file.error());
    }
    if (contents.Bytes.size() > limit) {
        contents.Cut = true;
        contents.Bytes.truncate(limit);
    }
    return contents;
}

Outcome ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    const auto fail = [&](QFileDevice::FileError error) {
        return Outcome::Failure(FileErrorReason(path, FileAccess::Write, error));
    };
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        return fail(QFileDevice::OpenError);
    }
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails on a full disk is not seen by commit(), which would
    // then rename the short temporary file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fail(file.error());
    }
    KeepOwner(path, file.handle());
    if (file.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return fail(error);
    }
    if (!file.commit()) {
        return fail(file.error());
    }
    return Outcome::Success();
}

}  // namespace zeto
