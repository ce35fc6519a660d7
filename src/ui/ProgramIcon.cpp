// The program's icon, built into the program in several sizes.
#include "ui/ProgramIcon.h"

#include <QDirIterator>

namespace zeto {

QIcon ProgramIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files);
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
    }
    return icon;
}

}  // namespace zeto
