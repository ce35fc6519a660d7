// Reading files that come from outside without ever blocking or reading without bound, and
// replacing files whole.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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

struct FileContents {
    enum class Status {
        Read,        // the whole file is in Bytes
        Cut,         // the file is longer than the limit; Bytes holds its start
        Missing,     // no such file
        NotRegular,  // a folder, FIFO, device or socket
        Failed,      // it could not be opened or read; Error says why
    };
    Status Outcome = Status::Missing;
    QByteArray Bytes;
    QFileDevice::FileError Error = QFileDevice::NoError;
};

// At most `limit` bytes of `path`, read once.
FileContents ReadRegularFile(const QString& path, qsizetype limit);

struct [[nodiscard]] FileWriteResult {
    bool Written = false;
    QFileDevice::FileError Error = QFileDevice::NoError;  // why, when not written
};

// Writes `bytes` beside `path` and renames them over it, so the old content stays whole when
// anything fails, a full disk included. Only a regular file, or no file yet, is replaced.
FileWriteResult ReplaceFileContents(const QString& path, const QByteArray& bytes);

}  // namespace zeto
