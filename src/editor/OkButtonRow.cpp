// The "OK" button row the settings window's dialogs end with.
#include "editor/OkButtonRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zeto {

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

}  // namespace zeto
