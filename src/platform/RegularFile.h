// Reading files that come from outside without ever blocking or reading without bound.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "platform/Outcome.h"

namespace zeto {

// True for a path no file can have: an empty one, or one holding a NUL character, which the
// system would take for the end of a shorter path.
bool NamesNoFile(const QString& path);

// True for a regular file, after following symbolic links; false for folders, FIFOs, devices,
// sockets and anything that cannot be looked at.
bool IsRegularFile(const QString& path);

// Opens `path` for reading into `file` only when it is a regular file. The check is made on the
// opened file, so a FIFO put in its place never blocks the open. False leaves `file` closed.
bool OpenRegularFile(const QString& path, QFile& file);

// What tells one version of a file from another: the file itself (device and inode), its size
// and the time it was last written, to the nanosecond.
struct FileVersion {
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 WrittenSeconds = 0;
    qint64 WrittenNanoseconds = 0;

    bool operator==(const FileVersion&) const = default;
};

// The version of the file open in `file`; nothing when the system cannot say.
std::optional<FileVersion> VersionOf(const QFile& file);

struct FileContents {
    Outcome Read = Outcome::Success();  // why not, naming no path, when nothing could be read
    QByteArray Bytes;
    bool Cut = false;     // the file is longer than the limit; Bytes holds its start
    bool NoFile = false;  // nothing, or no regular file (a folder, FIFO, device), at the path
};

// At most `limit` bytes of `path`, read once.
FileContents ReadRegularFile(const QString& path, qsizetype limit);

}  // namespace zeto
