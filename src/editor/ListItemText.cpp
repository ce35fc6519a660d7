// The texts of the settings window's list: file names and the modified mark.
#include "editor/ListItemText.h"

namespace zeto {

QString FileNameOf(const QString& path) {
    const qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    return separator < 0 ? QString() : path.mid(separator + 1);
}

QString ListItemText(const DisplaySetting& record) {
    return record.FilePath.isEmpty() ? QStringLiteral("初期設定") : FileNameOf(record.FilePath);
}

}  // namespace zeto
