// The "OK" (and "キャンセル") button row the settings window's dialogs end with.
#include "editor/OkButtonRow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zeto {

// The button and the row are made without a parent; they get one when the caller adds the row to a
// layout on a widget. "OK" is the default button, so Enter in the dialog presses it.
QHBoxLayout* OkButtonRow(QDialog& dialog) {
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    return row;
}

QHBoxLayout* OkCancelButtonRow(QDialog& dialog) {
    auto* cancel = new QPushButton(QCoreApplication::translate("zeto::OkButtonRow", "キャンセル"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // "キャンセル" is added after "OK", so "OK" stays the default and "キャンセル" ends up at the far right.
    QHBoxLayout* row = OkButtonRow(dialog);
    row->addWidget(cancel);
    return row;
}

}  // namespace zeto
