// The digit-colour dialog: the ten colours of the digits "0" to "9" of one display.
#include "editor/DigitColorsDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/DigitColorButton.h"
#include "editor/EditedRecord.h"
#include "editor/OkButtonRow.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

// Pixels; square buttons.
constexpr int kButtonSide = 36;
constexpr int kButtonsPerRow = 5;

}  // namespace

DigitColorsDialog::DigitColorsDialog(EditedRecord& record, Dialogs& dialogs, int first,
                                     QWidget* parent)
    : QDialog(parent), record_(record), dialogs_(dialogs), first_(first) {
    setObjectName(first == kGridDigits ? QStringLiteral("Form3") : QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("数字の色の設定"));
    // The settings window's Japanese font.
    setAttribute(Qt::WA_WindowPropagation);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    for (int k = 0; k < static_cast<int>(cmdColorN_.size()); ++k) {
        cmdColorN_[k] = new DigitColorButton(QString::number(k));
        cmdColorN_[k]->setObjectName(QStringLiteral("cmdColorN%1").arg(k));
        cmdColorN_[k]->setFixedSize(kButtonSide, kButtonSide);
        cmdColorN_[k]->setAutoDefault(false);
        cmdColorN_[k]->SetFace(PackRGB(record_.Record().NumberColors.at(EntryIndex(k))));
        buttons->addWidget(cmdColorN_[k], k / kButtonsPerRow, k % kButtonsPerRow);
        connect(cmdColorN_[k], &QPushButton::clicked, this, [this, k] { OnColorClicked(k); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(QStringLiteral("各数字の色を設定してください。")));
    layout->addLayout(buttons);
    layout->addLayout(OkButtonRow(*this));
}

std::size_t DigitColorsDialog::EntryIndex(int k) const {
    return static_cast<std::size_t>(first_ + k);
}

// A cancelled colour dialog gives back the face it was given, so the entry keeps its colour.
void DigitColorsDialog::OnColorClicked(int k) {
    const PackedColor color = dialogs_.ShowColor(cmdColorN_[k]->Face());
    cmdColorN_[k]->SetFace(color);
    const std::size_t entry = EntryIndex(k);
    record_.Change([entry, color](DisplaySetting& record) {
        record.NumberColors.at(entry) = UnpackRGB(color);
    });
}

}  // namespace zeto
