// Message boxes shown with QMessageBox: OK button, text, title and icon.
#include "platform/qt/QtMessageBoxes.h"

#include <QMessageBox>
#include <cstdio>

#include "platform/qt/TerminationSignals.h"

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

// "zeto: TITLE: TEXT" on one line.
QString MessageLine(const QString& text, const QString& title) {
    QString line = QStringLiteral("zeto: %1: %2").arg(title, text);
    line.replace(u'\n', u' ');
    return line + u'\n';
}

}  // namespace

// A box after a termination signal would hold up the end of the program (a logout) until
// someone pressed OK; the message is kept on standard error instead.
void QtMessageBoxes::Show(const QString& text, const QString& title, MessageIcon icon) {
    if (TerminationSignalReceived() != 0) {
        const QByteArray line = MessageLine(text, title).toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        return;
    }
    QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace zeto
