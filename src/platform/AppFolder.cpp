// The folder of the running program, found through the kernel's link to the executable.
#include "platform/AppFolder.h"

#include <QFileInfo>

namespace zeto {

QString AppFolder() {
    QString folder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

}  // namespace zeto
