// Documents opened through the desktop with QDesktopServices; programs started with QProcess.
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace zeto {

bool QtShell::OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// In this program's working folder and environment, so a relative ZETO_CONFIG_DIR names the same
// folder for the program started.
bool QtShell::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

}  // namespace zeto
