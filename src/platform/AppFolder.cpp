// The folder of the running program, found through the kernel's link to the executable.
#include "platform/AppFolder.h"

#include <QFileInfo>

#include "platform/FolderPath.h"

namespace zeto {

QString AppFolder() {
    return WithTrailingSeparator(
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath());
}

}  // namespace zeto
