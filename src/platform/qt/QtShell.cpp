// Documents opened through the desktop with QDesktopServices.
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace zeto {

bool QtShell::OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace zeto
