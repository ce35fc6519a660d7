// The controls bound to the edited display setting, their change handlers and focus-leave checks.
#include "editor/SettingControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/ColorButton.h"
#include "editor/DigitColorsDialog.h"
#include "editor/EditedRecord.h"
#include "editor/EraseDialog.h"
#include "editor/FontPreviewColors.h"
#include "editor/OptionGroupTabStop.h"
#include "editor/SoundFolderCheck.h"
#include "editor/TextBox.h"
#include "editor/WholeNumber.h"
#include "settings/Configuration.h"
#include "settings/PackedColors.h"
#include "settings/StoredFlags.h"

namespace zeto {

namespace {

const QString kFolderBrowserTitle = QStringLiteral("ﾌｫﾙﾀﾞを選択してください");
const QString kRandomCaption = QStringLiteral("ランダム");
const QString kBrowseCaption = QStringLiteral("参照");
// Pixels; the colour buttons show only their colour.
constexpr QSize kColorButtonSize(28, 20);

template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QString::number(index);
}

// Screen readers tell apart controls with the same caption (or none) by the row they stand in:
// the name is the row's caption and the control's own. The visible texts stay as they are.
void NameInRow(QWidget* control, const QString& row, const QString& caption = QString()) {
    control->setAccessibleName(caption.isEmpty() ? row : row + QLatin1Char(' ') + caption);
}

// A label that names the text box beside it for screen readers.
QLabel* LabelFor(const QString& text, QWidget* box) {
    auto* label = new QLabel(text);
    label->setBuddy(box);
    NameInRow(box, text);
    return label;
}

// Points from the dialog, rounded half to even, kept within the record's 16-bit field.
std::int16_t FontSizeOf(double points) {
    const double rounded = std::nearbyint(points);
    return static_cast<std::int16_t>(
        std::clamp(rounded, 1.0, static_cast<double>(std::numeric_limits<std::int16_t>::max())));
}

}  // namespace

SettingControls::SettingControls(EditedRecord& record, const QString& programFolder,
                                 Dialogs& dialogs, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent),
      record_(record),
      programFolder_(programFolder),
      dialogs_(dialogs),
      messages_(messages) {
    BuildControls();

    // Typing marks the record; the value is stored by the box's check.
    for (TextBox* box : {txtDataFile_, txtSoundFolder_, txtWait_}) {
        connect(box, &QLineEdit::textChanged, &record_, &EditedRecord::MarkModified);
    }
    connect(txtDataFile_, &TextBox::CheckDue, this, &SettingControls::CheckDataFile);
    connect(txtWait_, &TextBox::CheckDue, this, &SettingControls::CheckWait);
    connect(txtSoundFolder_, &TextBox::CheckDue, this, &SettingControls::CheckSoundFolderBox);

    connect(cmdDataFile_, &QPushButton::clicked, this, &SettingControls::OnDataFileClicked);
    connect(cmdSoundFolder_, &QPushButton::clicked, this, &SettingControls::OnSoundFolderClicked);
    connect(cmdFont_, &QPushButton::clicked, this, &SettingControls::OnFontClicked);
    connect(chkPlay_, &QCheckBox::toggled, this, &SettingControls::OnPlayChanged);
    connect(chkOff_, &QCheckBox::toggled, this, [this](bool checked) {
        record_.Change([checked](DisplaySetting& record) { record.EraseOn = checked; });
    });
    for (int k = 0; k < static_cast<int>(chkRandom_.size()); ++k) {
        connect(chkRandom_[k], &QCheckBox::toggled, this,
                [this, k](bool checked) { OnRandomChanged(k, checked); });
    }
    for (int k = 0; k < static_cast<int>(cmdColor_.size()); ++k) {
        connect(cmdColor_[k], &QPushButton::clicked, this, [this, k] { OnColorClicked(k); });
    }
    for (QRadioButton* option : optWord_) {
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) {
                const bool oneByOne = optWord_[0]->isChecked();
                record_.Change([oneByOne](DisplaySetting& record) { record.OneByOne = oneByOne; });
            }
        });
    }
    for (int k = 1; k < static_cast<int>(optGrad_.size()); ++k) {
        connect(optGrad_[k], &QRadioButton::toggled, this, [this, k](bool selected) {
            if (selected) {
                record_.Change(
                    [k](DisplaySetting& record) { record.ColorType = static_cast<ColorRule>(k); });
            }
        });
    }
    connect(cmdGridDigits_, &QPushButton::clicked, this,
            [this] { OpenDigitColors(DigitColorsDialog::kGridDigits); });
    connect(cmdOneByOneDigits_, &QPushButton::clicked, this,
            [this] { OpenDigitColors(DigitColorsDialog::kOneByOneDigits); });
    connect(cmdOff_, &QPushButton::clicked, this, &SettingControls::OpenErase);
}

void SettingControls::BuildControls() {
    txtDataFile_ = Named(new TextBox, QStringLiteral("txtDataFile"));
    cmdDataFile_ = Named(new QPushButton(kBrowseCaption), QStringLiteral("cmdDataFile"));
    chkPlay_ = Named(new QCheckBox(QStringLiteral("音をならす")), QStringLiteral("chkPlay"));
    txtSoundFolder_ = Named(new TextBox, QStringLiteral("txtFolda"));
    cmdSoundFolder_ = Named(new QPushButton(kBrowseCaption), QStringLiteral("cmdFolda"));
    cmdFont_ =
        Named(new QPushButton(QStringLiteral("表示文字のフォント")), QStringLiteral("cmdFont"));
    txtWait_ = Named(new TextBox, QStringLiteral("txtWait"));
    for (int k = 0; k < static_cast<int>(cmdColor_.size()); ++k) {
        cmdColor_[k] = Named(new ColorButton, Indexed("cmdColor", k));
        cmdColor_[k]->setFixedSize(kColorButtonSize);
    }
    for (int k = 0; k < static_cast<int>(chkRandom_.size()); ++k) {
        chkRandom_[k] = Named(new QCheckBox(kRandomCaption), Indexed("chkRandom", k));
    }

    const QString dataFile = QStringLiteral("データファイル");
    const QString soundFolder = QStringLiteral("サウンドのあるフォルダ");
    auto* files = new QGridLayout;
    files->setVerticalSpacing(3);
    files->addWidget(LabelFor(dataFile, txtDataFile_), 0, 0);
    files->addWidget(txtDataFile_, 0, 1);
    files->addWidget(cmdDataFile_, 0, 2);
    NameInRow(cmdDataFile_, dataFile, kBrowseCaption);
    files->addWidget(chkPlay_, 1, 0);
    files->addWidget(LabelFor(soundFolder, txtSoundFolder_), 2, 0);
    files->addWidget(txtSoundFolder_, 2, 1);
    files->addWidget(cmdSoundFolder_, 2, 2);
    NameInRow(cmdSoundFolder_, soundFolder, kBrowseCaption);

    auto* interval = new QHBoxLayout;
    interval->addStretch();
    interval->addWidget(LabelFor(QStringLiteral("表示間隔"), txtWait_));
    interval->addSpacing(4);
    txtWait_->setMaximumWidth(60);
    interval->addWidget(txtWait_);
    interval->addWidget(new QLabel(QStringLiteral("ミリ秒")));
    files->addLayout(interval, 1, 1, 1, 2);

    const QString background = QStringLiteral("背景の色");
    auto* fontAndBackground = new QHBoxLayout;
    fontAndBackground->addWidget(cmdFont_);
    fontAndBackground->addStretch();
    fontAndBackground->addWidget(new QLabel(background));
    fontAndBackground->addWidget(cmdColor_[0]);
    NameInRow(cmdColor_[0], background);
    fontAndBackground->addWidget(chkRandom_[0]);
    NameInRow(chkRandom_[0], background, kRandomCaption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(files);
    layout->addLayout(fontAndBackground);
    layout->addWidget(BuildDisplayFrame());
}

// The frame "表示文字の設定": one character at a time, or tiled with its colour rule and erasing.
QWidget* SettingControls::BuildDisplayFrame() {
    auto* frame = Named(new QGroupBox(QStringLiteral("表示文字の設定")), QStringLiteral("fraWord"));
    optWord_[0] =
        Named(new QRadioButton(QStringLiteral("1文字づつ表示する")), QStringLiteral("optWord0"));
    optWord_[1] =
        Named(new QRadioButton(QStringLiteral("数字を敷き詰める")), QStringLiteral("optWord1"));
    auto* wordGroup = new QButtonGroup(frame);
    wordGroup->addButton(optWord_[0]);
    wordGroup->addButton(optWord_[1]);
    KeepTabStopOnSelectedOption(*wordGroup);
    cmdGridDigits_ = Named(new QPushButton(QStringLiteral("設定")), QStringLiteral("cmdNumber0"));
    cmdOneByOneDigits_ =
        Named(new QPushButton(QStringLiteral("数字の色の設定")), QStringLiteral("cmdNumber1"));
    chkOff_ =
        Named(new QCheckBox(QStringLiteral("一定文字数表示したら消す")), QStringLiteral("chkOff"));
    cmdOff_ = Named(new QPushButton(QStringLiteral("設定")), QStringLiteral("cmdOff"));

    auto* oneByOne = new QHBoxLayout;
    oneByOne->addWidget(optWord_[0]);
    oneByOne->addStretch();
    oneByOne->addWidget(cmdOneByOneDigits_);
    oneByOne->addWidget(chkRandom_[kRandomOneByOneDigits]);
    NameInRow(chkRandom_[kRandomOneByOneDigits], optWord_[0]->text(), kRandomCaption);

    const std::array<QString, 5> gradCaptions{
        QString(), QStringLiteral("横のグラデーション"), QStringLiteral("縦のグラデーション"),
        QStringLiteral("斜めのグラデーション"), QStringLiteral("数字によって色を変える")};
    auto* grid = new QFrame;
    grid->setObjectName(QStringLiteral("fraGrad"));
    grid->setFrameShape(QFrame::StyledPanel);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(6, 4, 6, 4);
    gridLayout->setVerticalSpacing(2);
    gradGroup_ = new QButtonGroup(grid);
    for (int k = 1; k <= 4; ++k) {
        optGrad_[k] = Named(new QRadioButton(gradCaptions[k]), Indexed("optGrad", k));
        gradGroup_->addButton(optGrad_[k], k);
        gridLayout->addWidget(optGrad_[k], k - 1, 0);
    }
    KeepTabStopOnSelectedOption(*gradGroup_);
    for (const ColorRule rule : kGradientRules) {
        const int k = static_cast<int>(rule);
        lblGrad_[k] = Named(new QLabel(QStringLiteral("から")), Indexed("lblGrad", k));
        gridLayout->addWidget(cmdColor_[GradientStartSlot(rule)], k - 1, 1);
        gridLayout->addWidget(lblGrad_[k], k - 1, 2, Qt::AlignCenter);
        gridLayout->addWidget(cmdColor_[GradientEndSlot(rule)], k - 1, 3);
        gridLayout->addWidget(chkRandom_[RandomSlotOf(rule)], k - 1, 4);
        NameInRow(cmdColor_[GradientStartSlot(rule)], gradCaptions[k], QStringLiteral("始めの色"));
        NameInRow(cmdColor_[GradientEndSlot(rule)], gradCaptions[k], QStringLiteral("終わりの色"));
        NameInRow(chkRandom_[RandomSlotOf(rule)], gradCaptions[k], kRandomCaption);
    }
    const QString digitColors = gradCaptions[static_cast<std::size_t>(ColorRule::DigitColors)];
    gridLayout->addWidget(cmdGridDigits_, 3, 1, 1, 3);
    NameInRow(cmdGridDigits_, digitColors, cmdGridDigits_->text());
    gridLayout->addWidget(chkRandom_[kRandomGridDigits], 3, 4);
    NameInRow(chkRandom_[kRandomGridDigits], digitColors, kRandomCaption);
    gridLayout->addWidget(chkOff_, 4, 0);
    gridLayout->addWidget(cmdOff_, 4, 1, 1, 3);
    NameInRow(cmdOff_, chkOff_->text(), cmdOff_->text());

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    layout->addLayout(oneByOne);
    layout->addWidget(optWord_[1]);
    layout->addWidget(grid);
    return frame;
}

QList<QWidget*> SettingControls::TabOrder() const {
    QList<QWidget*> order{txtDataFile_,
                          cmdDataFile_,
                          chkPlay_,
                          txtWait_,
                          txtSoundFolder_,
                          cmdSoundFolder_,
                          cmdFont_,
                          cmdColor_[kBackgroundColor],
                          chkRandom_[kRandomBackground],
                          optWord_[0],
                          cmdOneByOneDigits_,
                          chkRandom_[kRandomOneByOneDigits],
                          optWord_[1]};
    for (const ColorRule rule : kGradientRules) {
        order << optGrad_[static_cast<std::size_t>(rule)] << cmdColor_[GradientStartSlot(rule)]
              << cmdColor_[GradientEndSlot(rule)] << chkRandom_[RandomSlotOf(rule)];
    }
    order << optGrad_[static_cast<std::size_t>(ColorRule::DigitColors)] << cmdGridDigits_
          << chkRandom_[kRandomGridDigits] << chkOff_ << cmdOff_;
    return order;
}

void SettingControls::ShowRecord() {
    const DisplaySetting& record = record_.Record();
    txtDataFile_->ShowChecked(record.DataFile);
    chkPlay_->setChecked(record.PlaySound);
    // The enabling rule holds even when loading leaves the box as it was.
    EnableSoundFolder(chkPlay_->isChecked());
    txtSoundFolder_->ShowChecked(record.SoundFolder);

    // Faces are painted only where the random box is unchecked before the boxes are loaded;
    // a box whose state then changes repaints through its handler.
    if (!chkRandom_[kRandomBackground]->isChecked()) {
        ShowColorFaces(kBackgroundColor, kBackgroundColor, record);
    }
    for (const ColorRule rule : kGradientRules) {
        if (!chkRandom_[RandomSlotOf(rule)]->isChecked()) {
            ShowColorFaces(GradientStartSlot(rule), GradientEndSlot(rule), record);
        }
    }
    for (int k = 0; k < static_cast<int>(chkRandom_.size()); ++k) {
        chkRandom_[k]->setChecked(record.RandomFlags[k]);
    }

    txtWait_->ShowChecked(QString::number(record.Wait));
    optWord_[record.OneByOne ? 0 : 1]->setChecked(true);
    if (IsOfferedRule(record.ColorType)) {
        optGrad_[static_cast<std::size_t>(record.ColorType)]->setChecked(true);
    } else {
        // A hand-edited file may hold a colour rule that has no option: none is shown selected.
        gradGroup_->setExclusive(false);
        for (int k = 1; k <= 4; ++k) {
            optGrad_[k]->setChecked(false);
        }
        gradGroup_->setExclusive(true);
    }
    chkOff_->setChecked(record.EraseOn);
}

void SettingControls::CommitTextBoxes() {
    txtWait_->Check();
    txtDataFile_->Check();
    txtSoundFolder_->Check();
}

void SettingControls::CommitChangedTextBoxes() {
    txtWait_->CheckIfChanged();
    txtDataFile_->CheckIfChanged();
    txtSoundFolder_->CheckIfChanged();
}

void SettingControls::ShowColorFaces(std::size_t first, std::size_t last,
                                     const DisplaySetting& record) {
    for (std::size_t k = first; k <= last; ++k) {
        cmdColor_[k]->SetFace(PackRGB(record.Colors[k]));
    }
}

void SettingControls::OnPlayChanged(bool checked) {
    EnableSoundFolder(checked);
    record_.Change([checked](DisplaySetting& record) { record.PlaySound = checked; });
}

// The sound folder matters only while sounds play.
void SettingControls::EnableSoundFolder(bool enabled) {
    txtSoundFolder_->setEnabled(enabled);
    cmdSoundFolder_->setEnabled(enabled);
}

void SettingControls::OnRandomChanged(int k, bool checked) {
    const auto slot = static_cast<std::size_t>(k);
    record_.Change([slot, checked](DisplaySetting& record) { record.RandomFlags[slot] = checked; });
    if (slot == kRandomGridDigits || slot == kRandomOneByOneDigits) {
        (slot == kRandomGridDigits ? cmdGridDigits_ : cmdOneByOneDigits_)->setEnabled(!checked);
        return;
    }
    const auto rule = static_cast<ColorRule>(k);
    const std::size_t first =
        slot == kRandomBackground ? kBackgroundColor : GradientStartSlot(rule);
    const std::size_t last = slot == kRandomBackground ? kBackgroundColor : GradientEndSlot(rule);
    for (std::size_t c = first; c <= last; ++c) {
        cmdColor_[c]->setEnabled(!checked);
        if (checked) {
            cmdColor_[c]->SetSystemFace();
        }
    }
    if (!checked) {
        ShowColorFaces(first, last, record_.Record());
    }
    if (k > 0) {
        lblGrad_[k]->setEnabled(!checked);
    }
}

void SettingControls::OnColorClicked(int k) {
    const PackedColor color = dialogs_.ShowColor(cmdColor_[k]->Face());
    cmdColor_[k]->SetFace(color);
    record_.Change([k, color](DisplaySetting& record) {
        record.Colors[static_cast<std::size_t>(k)] = UnpackRGB(color);
    });
}

void SettingControls::OnFontClicked() {
    const DisplaySetting& shown = record_.Record();
    const FontChoice chosen = dialogs_.ShowFont(
        {shown.FontName, static_cast<double>(shown.FontSize), shown.FontBold, shown.FontItalic},
        FontPreviewOf(shown));
    record_.Change([&chosen](DisplaySetting& record) {
        record.FontName = chosen.FontName;
        record.FontSize = FontSizeOf(chosen.FontSize);
        record.FontBold = chosen.FontBold;
        record.FontItalic = chosen.FontItalic;
    });
}

void SettingControls::OnDataFileClicked() {
    const QString path = dialogs_.ShowOpen({QStringLiteral("開く"), programFolder_, QString(),
                                            QStringLiteral("ZETOデータファイル(*.txt)|*.txt")});
    if (!path.isEmpty()) {
        txtDataFile_->setText(path);
    }
}

// The folder goes into the box bare; the box's check adds the final separator.
void SettingControls::OnSoundFolderClicked() {
    const QString folder = dialogs_.BrowseForFolder(kFolderBrowserTitle);
    if (!folder.isEmpty()) {
        txtSoundFolder_->setText(folder);
    }
}

// Both dialogs are modal and owned by the settings window.
void SettingControls::OpenDigitColors(int first) {
    DigitColorsDialog dialog(record_, dialogs_, first, window());
    dialog.exec();
}

void SettingControls::OpenErase() {
    EraseDialog dialog(record_, messages_, window());
    dialog.exec();
}

void SettingControls::CheckDataFile() {
    const QString path = txtDataFile_->text();
    if (FileExists(path)) {
        record_.Store([&path](DisplaySetting& record) { record.DataFile = path; });
        return;
    }
    messages_.Show(QStringLiteral("データファイルが存在しません。"), QStringLiteral("エラー"),
                   MessageIcon::Error);
}

void SettingControls::CheckWait() {
    const std::optional<std::int16_t> wait = ParseWholeNumber(txtWait_->text());
    if (!wait || *wait < 0) {
        messages_.Show(QStringLiteral("表示間隔の値がおかしいです。適当な値に訂正してください。"),
                       QStringLiteral("表示間隔"), MessageIcon::Warning);
        return;
    }
    txtWait_->ShowChecked(QString::number(*wait));
    record_.Store([wait](DisplaySetting& record) { record.Wait = *wait; });
}

void SettingControls::CheckSoundFolderBox() {
    const SoundFolderCheck check = CheckSoundFolder(txtSoundFolder_->text());
    txtSoundFolder_->ShowChecked(check.trimmed);
    switch (check.outcome) {
        case SoundFolderCheck::Outcome::Empty:
            messages_.Show(QStringLiteral("サウンドファイルが存在しません。"),
                           QStringLiteral("エラー"), MessageIcon::Error);
            OnSoundFolderClicked();
            return;
        case SoundFolderCheck::Outcome::MissingSound:
            messages_.Show(
                QStringLiteral("サウンドファイル%1.wavが存在しません。").arg(check.missingDigit),
                QStringLiteral("見つかりません。"), MessageIcon::Warning);
            OnSoundFolderClicked();
            return;
        case SoundFolderCheck::Outcome::Usable:
            txtSoundFolder_->ShowChecked(check.folder);
            record_.Store([&check](DisplaySetting& record) { record.SoundFolder = check.folder; });
            return;
    }
}

}  // namespace zeto
