// Shared pieces of the fuzz targets.
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zeto {

// In memory where the system offers it: every input is written to a file.
const QString& ScratchFolder() {
    // Made on the first call only, once per process; QTemporaryDir replaces XXXXXX with a unique
    // suffix, so fuzzing processes running side by side never share a folder. The system temp
    // folder is used when /dev/shm is absent.
    static QTemporaryDir folder((QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm")
                                     : QDir::tempPath()) +
                                QStringLiteral("/zeto-fuzz-XXXXXX"));
    static const QString path = folder.path() + u'/';
    return path;
}

// Each call truncates any earlier file of that name; an open failure or a short write aborts the
// run.
QString WriteScratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = ScratchFolder() + name;
    QFile file(path);
    ZETO_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ZETO_FUZZ_CHECK(file.write(bytes) == bytes.size());
    return path;
}

QByteArray ToBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A surrogate pair stays together: "a😀" (three UTF-16 units) gives ["a", "😀"], while an unpaired
// surrogate becomes a one-unit string of its own.
QStringList CodePoints(const QString& text) {
    QStringList points;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        points << text.mid(at, pair ? 2 : 1);
        at += pair ? 1 : 0;
    }
    return points;
}

}  // namespace zeto
