// Opening only regular files and reading them within a limit.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileErrorReason.h"

namespace zeto {

namespace {

// Each read asks for at most this many bytes, so the result grows piece by piece instead of being
// requested whole.
constexpr qsizetype kReadPieceBytes = 64 * 1024;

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
    // Checking the opened descriptor, not the path, catches anything swapped in after
    // IsRegularFile. F_SETFL ignores the access-mode bits, so passing O_RDONLY just clears
    // O_NONBLOCK, and later reads wait for data as ordinary reads do.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(descriptor, F_SETFL, O_RDONLY) != 0) {
        ::close(descriptor);
        return false;
    }
    // With AutoCloseHandle the QFile closes the descriptor itself once open succeeds; when it
    // fails, the descriptor is still ours to close.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

std::optional<FileVersion> VersionOf(const QFile& file) {
    struct stat status {};
    // fstat on the open handle describes the file actually read, even if the path names another
    // file by now.
    if (!file.isOpen() || ::fstat(file.handle(), &status) != 0) {
        return std::nullopt;
    }
    return FileVersion{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
                       static_cast<qint64>(status.st_size),
                       static_cast<qint64>(status.st_mtim.tv_sec),
                       static_cast<qint64>(status.st_mtim.tv_nsec)};
}

FileContents ReadRegularFile(const QString& path, qsizetype limit) {
    FileContents contents;
    const auto fail = [&](QFileDevice::FileError error) {
        contents.Read = Outcome::Failure(FileErrorReason(path, FileAccess::Read, error));
        contents.Bytes.clear();
        return contents;
    };
    struct stat status {};
    // A path that names no file never reaches stat; it reports as ENOENT, so it counts as NoFile.
    if (NamesNoFile(path) || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int error = NamesNoFile(path) ? ENOENT : errno;
        contents.NoFile = error == ENOENT;
        return fail(FileErrorOf(error));
    }
    // A folder, FIFO or device sets NoFile but gives no system error.
    if (!S_ISREG(status.st_mode)) {
        contents.NoFile = true;
        return fail(QFileDevice::NoError);
    }
    QFile file;
    if (!OpenRegularFile(path, file)) {
        return fail(FileErrorOf(errno));
    }
    // One byte past the limit tells a cut file from one that just fits.
    while (contents.Bytes.size() <= limit) {
        const QByteArray piece =
            file.read(std::min(kReadPieceBytes, limit + 1 - contents.Bytes.size()));
        // An empty piece means end of file or an error; the error is checked after the loop.
        if (piece.isEmpty()) {
            break;
        }
        contents.Bytes += piece;
    }
    // On a read error, fail drops any bytes already gathered.
    if (file.error() != QFileDevice::NoError) {
        return fail(file.error());
    }
    if (contents.Bytes.size() > limit) {
        contents.Cut = true;
        contents.Bytes.truncate(limit);
    }
    return contents;
}

}  // namespace zeto
