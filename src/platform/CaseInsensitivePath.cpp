// Finding a file whose name differs from the asked one only in letter case: the program forms
// names like "Point.wav" that folders made on Windows may spell otherwise.
#include "platform/CaseInsensitivePath.h"

#include <QDir>
#include <QFileInfo>

#include "platform/RegularFile.h"

namespace zeto {

QString CaseInsensitivePath(const QString& path) {
    // Qt warns about such a path on every look, and a character's sound is looked up often.
    if (NamesNoFile(path)) {
        return path;
    }
    const QFileInfo info(path);
    if (info.exists()) {
        return path;
    }
    const QDir folder = info.dir();
    const QString name = info.fileName();
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0) {
            return folder.filePath(entry);
        }
    }
    return path;
}

}  // namespace zeto
