// The texts of the settings window's list: file names and the modified mark.
#include "editor/ListItemText.h"

#include <QCoreApplication>

namespace zeto {

QString ModifiedMark() {
    return QCoreApplication::translate("zeto::ListItemText", "(更新)");
}

QString FileNameOf(const QString& path) {
    const qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    return separator < 0 ? QString() : path.mid(separator + 1);
}

QString ListItemText(const DisplaySetting& record) {
    return record.FilePath.isEmpty() ? QCoreApplication::translate("zeto::ListItemText", "初期設定")
                                     : FileNameOf(record.FilePath);
}

}  // namespace zeto
