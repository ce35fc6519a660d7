// Message boxes shown with QMessageBox: OK button, text, title and icon.
#include "platform/qt/QtMessageBoxes.h"

#include <QMessageBox>

namespace zeto {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::Show(const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace zeto
