// Documents opened through the desktop with QDesktopServices; programs started with QProcess.
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace zeto {

bool QtShell::OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// In the home folder, so the started program holds no folder of this one's busy.
bool QtShell::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments, QDir::homePath());
}

}  // namespace zeto
