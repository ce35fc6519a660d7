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

DigitColorsDialog::DigitColorsDialog(EditedRecord& record, Dialogs& dialogs, DisplayMode mode,
                                     QWidget* parent)
    : QDialog(parent),
      record_(record),
      dialogs_(dialogs),
      first_(DigitColorSlotsOf(mode).FirstColor) {
    setObjectName(mode == DisplayMode::Grid ? QStringLiteral("Form3") : QStringLiteral("Form5"));
    setWindowTitle(tr("数字の色の設定"));
    // The settings window's Japanese font.
    setAttribute(Qt::WA_WindowPropagation);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    for (int k = 0; k < static_cast<int>(digitButtons_.size()); ++k) {
        digitButtons_[k] = new DigitColorButton(QString::number(k));
        digitButtons_[k]->setObjectName(QStringLiteral("cmdColorN%1").arg(k));
        digitButtons_[k]->setFixedSize(kButtonSide, kButtonSide);
        digitButtons_[k]->setAutoDefault(false);
        digitButtons_[k]->SetFace(PackRGB(record_.Record().NumberColors.at(EntryIndex(k))));
        buttons->addWidget(digitButtons_[k], k / kButtonsPerRow, k % kButtonsPerRow);
        connect(digitButtons_[k], &QPushButton::clicked, this, [this, k] { OnColorClicked(k); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(tr("各数字の色を設定してください。")));
    layout->addLayout(buttons);
    layout->addLayout(OkButtonRow(*this));
}

std::size_t DigitColorsDialog::EntryIndex(int k) const {
    return first_ + static_cast<std::size_t>(k);
}

// A cancelled colour dialog gives back the face it was given, so the entry keeps its colour.
void DigitColorsDialog::OnColorClicked(int k) {
    const PackedColor color = dialogs_.ShowColor(digitButtons_[k]->Face());
    digitButtons_[k]->SetFace(color);
    const std::size_t entry = EntryIndex(k);
    record_.Change([entry, color](DisplaySetting& record) {
        record.NumberColors.at(entry) = UnpackRGB(color);
    });
}

}  // namespace zeto
