// The font dialog: face, size, bold and italic chosen each on its own, with a sample.
#include "platform/qt/FontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/qt/FontSample.h"

namespace zeto {

namespace {

// Points; the record holds a 16-bit size.
constexpr int kLargestSize = std::numeric_limits<std::int16_t>::max();

// The installed faces, and the given one among them in its place even when it is not installed
// (a Windows name stands for an installed face and must keep its name).
QStringList FacesWith(const QString& given) {
    // Every family the font database lists. When `given` is already among them, the list comes
    // back in the database's own order, because the sort below never runs.
    QStringList faces = QFontDatabase::families();
    // An empty name is never added. So the combo box only gains an entry for a name that is set
    // but not installed.
    if (!given.isEmpty() && !faces.contains(given)) {
        faces.append(given);
        // Sorting without regard to case puts the added name among the installed faces instead of
        // leaving it last.
        faces.sort(Qt::CaseInsensitive);
    }
    return faces;
}

}  // namespace

FontDialog::FontDialog(const FontChoice& font, const FontPreview& preview, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(tr("フォント"));

    faces_ = new QComboBox;
    faces_->setObjectName(QStringLiteral("cboFontName"));
    faces_->addItems(FacesWith(font.FontName));
    // This selects `font.FontName`. The face is always in the list, because FacesWith put it there
    // if it was missing.
    faces_->setCurrentText(font.FontName);
    size_ = new QSpinBox;
    size_->setObjectName(QStringLiteral("txtFontSize"));
    // Sizes range from 1 to kLargestSize, so any value the spin box yields fits the record's
    // 16-bit size.
    size_->setRange(1, kLargestSize);
    // The record's size is clamped, then rounded to whole points. For example, 0.3 becomes 1, 10.5
    // becomes 11 (lround rounds halves away from zero), and 40000 becomes 32767.
    size_->setValue(
        static_cast<int>(std::lround(std::clamp<double>(font.FontSize, 1, kLargestSize))));
    bold_ = new QCheckBox(tr("太字(&B)"));
    bold_->setObjectName(QStringLiteral("chkBold"));
    bold_->setChecked(font.FontBold);
    italic_ = new QCheckBox(tr("斜体(&I)"));
    italic_->setObjectName(QStringLiteral("chkItalic"));
    italic_->setChecked(font.FontItalic);
    sample_ = new FontSample(preview);
    sample_->setObjectName(QStringLiteral("picSample"));

    auto* faceLabel = new QLabel(tr("フォント名(&F):"));
    // The buddy makes the label's &F mnemonic move focus to the face list. Likewise, &S moves
    // focus to the size box.
    faceLabel->setBuddy(faces_);
    auto* sizeLabel = new QLabel(tr("サイズ(&S):"));
    sizeLabel->setBuddy(size_);
    auto* style = new QGroupBox(tr("スタイル"));
    auto* styleLayout = new QHBoxLayout(style);
    styleLayout->addWidget(bold_);
    styleLayout->addWidget(italic_);
    styleLayout->addStretch();

    auto* choices = new QGridLayout;
    choices->addWidget(faceLabel, 0, 0);
    choices->addWidget(faces_, 0, 1);
    choices->addWidget(sizeLabel, 1, 0);
    choices->addWidget(size_, 1, 1, Qt::AlignLeft);
    choices->addWidget(style, 2, 0, 1, 2);

    auto* sampleFrame = new QGroupBox(tr("サンプル"));
    auto* sampleLayout = new QVBoxLayout(sampleFrame);
    sampleLayout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is the one Enter presses.
    ok->setDefault(true);
    buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdCancel"));
    // Accept and reject end the dialog with Accepted or Rejected. The caller reads Chosen()
    // afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(sampleFrame);
    layout->addWidget(buttons);

    // These connections are made only after every control holds its starting value. Setting those
    // values therefore never redraws the sample.
    connect(faces_, &QComboBox::currentTextChanged, this, &FontDialog::ShowSample);
    connect(size_, &QSpinBox::valueChanged, this, &FontDialog::ShowSample);
    connect(bold_, &QCheckBox::toggled, this, &FontDialog::ShowSample);
    connect(italic_, &QCheckBox::toggled, this, &FontDialog::ShowSample);
    // The connections above fire only on later changes, so this call gives the sample its first
    // font.
    ShowSample();
}

FontChoice FontDialog::Chosen() const {
    // The size goes back as whole points, because the spin box holds integers. A record's
    // fractional size is therefore returned rounded.
    return {faces_->currentText(), static_cast<double>(size_->value()), bold_->isChecked(),
            italic_->isChecked()};
}

void FontDialog::ShowSample() {
    // SetFont only schedules a repaint, so several changes in a row cost one redraw.
    sample_->SetFont(Chosen());
}

}  // namespace zeto
