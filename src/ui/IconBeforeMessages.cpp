// Message boxes that give every window the program's icon just before the first one shows.
#include "ui/IconBeforeMessages.h"

#include <QApplication>
#include <QIcon>

#include "ui/ProgramIcon.h"

namespace zeto {

void IconBeforeMessages::Show(const QString& text, const QString& title, MessageIcon icon) {
    if (QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(ProgramIcon());
    }
    boxes_.Show(text, title, icon);
}

}  // namespace zeto
