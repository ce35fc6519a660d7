// Replacing a file atomically: a temporary file of our own beside it, synced, then renamed over it.
#include "platform/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/FileErrorReason.h"

namespace zeto {

namespace {

constexpr char kTemporaryMark[] = ".zeto-save-";
constexpr qsizetype kTemporaryMarkLength = sizeof(kTemporaryMark) - 1;
constexpr qsizetype kRandomLength = 6;
constexpr char kRandomCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsRandomCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// ".NAME.zeto-save-XXXXXX": hidden, named for the file it replaces, and marked as ours.
bool IsTemporaryFileName(QByteArrayView name) {
    const qsizetype markAt = name.size() - kRandomLength - kTemporaryMarkLength;
    if (markAt < 2 || !name.startsWith('.') ||
        name.sliced(markAt, kTemporaryMarkLength) != QByteArrayView(kTemporaryMark)) {
        return false;
    }
    const QByteArrayView random = name.last(kRandomLength);
    return std::all_of(random.begin(), random.end(), IsRandomCharacter);
}

// The file name cut, at a character's end, so that the temporary name fits NAME_MAX bytes.
QByteArray TemporaryFileName(const QString& fileName) {
    constexpr qsizetype kNameRoom = NAME_MAX - 1 - kTemporaryMarkLength - kRandomLength;
    QString kept = fileName;
    QByteArray encoded = QFile::encodeName(kept);
    while (encoded.size() > kNameRoom) {
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
        encoded = QFile::encodeName(kept);
    }
    QByteArray name = '.' + encoded + kTemporaryMark;
    for (qsizetype i = 0; i < kRandomLength; ++i) {
        name += kRandomCharacters[QRandomGenerator::global()->bounded(
            static_cast<int>(sizeof(kRandomCharacters) - 1))];
    }
    return name;
}

// Removes the temporary files a killed save left in the folder: only names of our pattern, only
// regular files of this user's (a link is never followed), and only those no save holds locked.
void RemoveLeftovers(const QByteArray& folder) {
    const int folderDescriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) {
        return;
    }
    const int listing = ::dup(folderDescriptor);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) {
            ::close(listing);
        }
        ::close(folderDescriptor);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const char* name = entry->d_name;
        struct stat seen {};
        if (!IsTemporaryFileName(QByteArrayView(name)) ||
            ::fstatat(folderDescriptor, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid()) {
            continue;
        }
        const int descriptor = ::openat(folderDescriptor, name,
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor < 0) {
            continue;
        }
        struct stat opened {};
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(descriptor, &opened) == 0 &&
            opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino) {
            ::unlinkat(folderDescriptor, name, 0);
        }
        ::close(descriptor);
    }
    ::closedir(entries);
    ::close(folderDescriptor);
}

struct TemporaryFile {
    int descriptor = -1;
    QByteArray path;
};

// A new file of our pattern in `folder`, locked for as long as it is open. A name another save's
// clean-up took between the making and the locking is given up for another.
TemporaryFile MakeTemporaryFile(const QByteArray& folder, const QString& fileName, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        TemporaryFile file;
        file.path = folder + '/' + TemporaryFileName(fileName);
        file.descriptor = ::open(file.path.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file.descriptor < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return {};
        }
        struct stat made {};
        if (::flock(file.descriptor, LOCK_EX | LOCK_NB) == 0 &&
            ::fstat(file.descriptor, &made) == 0 && made.st_nlink > 0) {
            return file;
        }
        ::close(file.descriptor);
    }
    errno = EEXIST;
    return {};
}

// The file a chain of symbolic links ends at, even one not made yet.
QString FinalTarget(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth) {
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

}  // namespace

Outcome ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    const auto fail = [&](QFileDevice::FileError error) {
        return Outcome::Failure(FileErrorReason(path, FileAccess::Write, error));
    };
    const QFileInfo target(FinalTarget(path));
    const QByteArray targetPath = QFile::encodeName(target.filePath());
    struct stat old {};
    const bool exists = ::stat(targetPath.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return fail(QFileDevice::OpenError);
    }
    // A file the user made read-only is kept as it is, though the folder would let it be replaced.
    if (exists && ::access(targetPath.constData(), W_OK) != 0) {
        return fail(QFileDevice::PermissionsError);
    }
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    RemoveLeftovers(folder);
    // Others may not read the new content before it has the old file's mode.
    TemporaryFile file = MakeTemporaryFile(folder, target.fileName(), exists ? 0600 : 0666);
    if (file.descriptor < 0) {
        return fail(FileErrorOf(errno));
    }
    const auto abandon = [&](QFileDevice::FileError error) {
        ::unlink(file.path.constData());
        ::close(file.descriptor);
        return fail(error);
    };
    struct stat made {};
    if (exists && ::fstat(file.descriptor, &made) == 0) {
        // Where the owner cannot be kept (an ordinary user saving another's file in a shared
        // folder) the save still goes ahead, as the file would be lost otherwise.
        if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
            static_cast<void>(::fchown(file.descriptor, old.st_uid, old.st_gid));
        }
        static_cast<void>(::fchmod(file.descriptor, old.st_mode & 0777));
    }
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = ::write(file.descriptor, bytes.constData() + written,
                                     static_cast<std::size_t>(bytes.size() - written));
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return abandon(step < 0 ? FileErrorOf(errno) : QFileDevice::WriteError);
        }
        written += step;
    }
    // A file system that cannot sync this file has nothing to report; any other failure may have
    // lost what was written.
    if (::fdatasync(file.descriptor) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return abandon(FileErrorOf(errno));
    }
    if (::rename(file.path.constData(), targetPath.constData()) != 0) {
        return abandon(QFileDevice::RenameError);
    }
    ::close(file.descriptor);
    return Outcome::Success();
}

}  // namespace zeto
