// Why a file could not be read or written, as a short Japanese sentence for messages.
#pragma once

#include <QFileDevice>
#include <QString>

namespace zeto {

enum class FileAccess { Read, Write };

// From what the file system shows now (a folder, a missing folder or file, a missing permission)
// and else from Qt's error, never the system's English text. The caller's message names the path.
QString FileErrorReason(const QString& path, FileAccess access, QFileDevice::FileError error);

// The kind of failure a system error number stands for, as Qt's file classes report it.
QFileDevice::FileError FileErrorOf(int error);

// A file longer than the `limitBytes` the program reads of it.
QString FileTooLargeReason(qsizetype limitBytes);

}  // namespace zeto
