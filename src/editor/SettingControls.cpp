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

// Sets the object name and returns the same widget, so a control can be made, named and stored in
// a member in one statement.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Builds numbered object names for controls kept in arrays, e.g. Indexed("cmdColor", 3) gives
// "cmdColor3".
QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QString::number(index);
}

// Screen readers tell apart controls with the same caption (or none) by the row they stand in:
// the name is the row's caption and the control's own. The visible texts stay as they are.
void NameInRow(QWidget* control, const QString& row, const QString& caption = QString()) {
    // For example, the data file's browse button gets "データファイル 参照", while a control given no
    // caption is named by its row alone.
    control->setAccessibleName(caption.isEmpty() ? row : row + QLatin1Char(' ') + caption);
}

// A label that names the text box beside it for screen readers.
QLabel* LabelFor(const QString& text, QWidget* box) {
    auto* label = new QLabel(text);
    // The buddy lets the label's mnemonic move focus to the box, and the box's accessible name
    // starts as the label's text; a later NameInRow call on the same box replaces it, as with the
    // wait box below.
    label->setBuddy(box);
    NameInRow(box, text);
    return label;
}

// Points from the dialog, rounded half to even, kept within the record's 16-bit field.
std::int16_t FontSizeOf(double points) {
    // With the default rounding mode, 10.5 becomes 10 and 11.5 becomes 12. Clamping before the
    // cast keeps values outside the 16-bit range defined: 0.4 is stored as 1 and 40000 as 32767.
    const double rounded = std::nearbyint(points);
    return static_cast<std::int16_t>(
        std::clamp(rounded, 1.0, static_cast<double>(std::numeric_limits<std::int16_t>::max())));
}

}  // namespace

// Every control must exist before it is connected, so the controls are built first. The
// constructor does not load the record; ShowRecord does that.
SettingControls::SettingControls(EditedRecord& record, const QString& programFolder,
                                 Dialogs& dialogs, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent),
      record_(record),
      programFolder_(programFolder),
      dialogs_(dialogs),
      messages_(messages) {
    BuildControls();

    // Typing marks the record; the value is stored by the box's check.
    for (TextBox* box : {dataFileBox_, soundFolderBox_, waitBox_}) {
        // Every keystroke marks the record as modified, but the typed value reaches the record
        // only through Store in the box's own check handler.
        connect(box, &QLineEdit::textChanged, &record_, &EditedRecord::MarkModified);
    }
    // Each box's CheckDue runs its check. The check either stores the value, after validating it,
    // or shows a message and leaves the record as it was.
    connect(dataFileBox_, &TextBox::CheckDue, this, &SettingControls::CheckDataFile);
    connect(waitBox_, &TextBox::CheckDue, this, &SettingControls::CheckWait);
    connect(soundFolderBox_, &TextBox::CheckDue, this, &SettingControls::CheckSoundFolderBox);

    connect(dataFileButton_, &QPushButton::clicked, this, &SettingControls::OnDataFileClicked);
    connect(soundFolderButton_, &QPushButton::clicked, this,
            &SettingControls::OnSoundFolderClicked);
    connect(fontButton_, &QPushButton::clicked, this, &SettingControls::OnFontClicked);
    connect(playSoundCheck_, &QCheckBox::toggled, this, &SettingControls::OnPlayChanged);
    connect(eraseCheck_, &QCheckBox::toggled, this, [this](bool checked) {
        record_.Change([checked](DisplaySetting& record) { record.EraseOn = checked; });
    });
    // The index is captured by value, so each box reports its own slot to OnRandomChanged.
    for (int k = 0; k < static_cast<int>(randomChecks_.size()); ++k) {
        connect(randomChecks_[k], &QCheckBox::toggled, this,
                [this, k](bool checked) { OnRandomChanged(k, checked); });
    }
    for (int k = 0; k < static_cast<int>(colorButtons_.size()); ++k) {
        connect(colorButtons_[k], &QPushButton::clicked, this, [this, k] { OnColorClicked(k); });
    }
    for (const DisplayMode mode : {DisplayMode::OneByOne, DisplayMode::Grid}) {
        // toggled fires both for the option being turned off and for the one being turned on. Only
        // the selected option writes, so switching modes makes one change.
        connect(ModeOption(mode), &QRadioButton::toggled, this, [this, mode](bool selected) {
            if (selected) {
                record_.Change([mode](DisplaySetting& record) { record.Mode = mode; });
            }
        });
    }
    // The loop starts at 1 because ruleOptions_[0] is never created. An option's index is the
    // ColorRule value it selects, the same id it is given in ruleGroup_.
    for (int k = 1; k < static_cast<int>(ruleOptions_.size()); ++k) {
        connect(ruleOptions_[k], &QRadioButton::toggled, this, [this, k](bool selected) {
            if (selected) {
                record_.Change(
                    [k](DisplaySetting& record) { record.ColorType = static_cast<ColorRule>(k); });
            }
        });
    }
    connect(gridDigitsButton_, &QPushButton::clicked, this,
            [this] { OpenDigitColors(DisplayMode::Grid); });
    connect(oneByOneDigitsButton_, &QPushButton::clicked, this,
            [this] { OpenDigitColors(DisplayMode::OneByOne); });
    connect(eraseButton_, &QPushButton::clicked, this, &SettingControls::OpenErase);
}

void SettingControls::BuildControls() {
    dataFileBox_ = Named(new TextBox, QStringLiteral("txtDataFile"));
    dataFileButton_ = Named(new QPushButton(kBrowseCaption), QStringLiteral("cmdDataFile"));
    playSoundCheck_ = Named(new QCheckBox(QStringLiteral("音をならす")), QStringLiteral("chkPlay"));
    soundFolderBox_ = Named(new TextBox, QStringLiteral("txtFolda"));
    soundFolderButton_ = Named(new QPushButton(kBrowseCaption), QStringLiteral("cmdFolda"));
    fontButton_ =
        Named(new QPushButton(QStringLiteral("表示文字のフォント")), QStringLiteral("cmdFont"));
    waitBox_ = Named(new TextBox, QStringLiteral("txtWait"));
    // All colour buttons and random boxes are made here, up front, because both this layout and
    // BuildDisplayFrame place them by slot number.
    for (int k = 0; k < static_cast<int>(colorButtons_.size()); ++k) {
        colorButtons_[k] = Named(new ColorButton, Indexed("cmdColor", k));
        colorButtons_[k]->setFixedSize(kColorButtonSize);
    }
    for (int k = 0; k < static_cast<int>(randomChecks_.size()); ++k) {
        randomChecks_[k] = Named(new QCheckBox(kRandomCaption), Indexed("chkRandom", k));
    }

    const QString dataFile = QStringLiteral("データファイル");
    const QString soundFolder = QStringLiteral("サウンドのあるフォルダ");
    // The grid has three rows: the data file in row 0, the play check in row 1 with the interval
    // spanning columns 1–2, and the sound folder in row 2.
    auto* files = new QGridLayout;
    files->setVerticalSpacing(3);
    files->addWidget(LabelFor(dataFile, dataFileBox_), 0, 0);
    files->addWidget(dataFileBox_, 0, 1);
    files->addWidget(dataFileButton_, 0, 2);
    NameInRow(dataFileButton_, dataFile, kBrowseCaption);
    files->addWidget(playSoundCheck_, 1, 0);
    files->addWidget(LabelFor(soundFolder, soundFolderBox_), 2, 0);
    files->addWidget(soundFolderBox_, 2, 1);
    files->addWidget(soundFolderButton_, 2, 2);
    NameInRow(soundFolderButton_, soundFolder, kBrowseCaption);

    auto* interval = new QHBoxLayout;
    interval->addStretch();
    interval->addWidget(LabelFor(QStringLiteral("表示間隔"), waitBox_));
    interval->addSpacing(4);
    waitBox_->setMaximumWidth(60);
    interval->addWidget(waitBox_);
    const QString unit = QStringLiteral("ミリ秒");
    interval->addWidget(new QLabel(unit));
    // This replaces the name LabelFor gave the box above, so screen readers hear "表示間隔 ミリ秒" with
    // the unit.
    NameInRow(waitBox_, QStringLiteral("表示間隔"), unit);
    files->addLayout(interval, 1, 1, 1, 2);

    const QString background = QStringLiteral("背景の色");
    auto* fontAndBackground = new QHBoxLayout;
    fontAndBackground->addWidget(fontButton_);
    fontAndBackground->addStretch();
    fontAndBackground->addWidget(new QLabel(background));
    fontAndBackground->addWidget(colorButtons_[0]);
    NameInRow(colorButtons_[0], background);
    fontAndBackground->addWidget(randomChecks_[0]);
    NameInRow(randomChecks_[0], background, kRandomCaption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(files);
    layout->addLayout(fontAndBackground);
    layout->addWidget(BuildDisplayFrame());
}

// Any mode other than OneByOne maps to the grid controls.
QRadioButton* SettingControls::ModeOption(DisplayMode mode) const {
    return mode == DisplayMode::OneByOne ? oneByOneOption_ : gridOption_;
}

QPushButton* SettingControls::DigitColorsButton(DisplayMode mode) const {
    return mode == DisplayMode::OneByOne ? oneByOneDigitsButton_ : gridDigitsButton_;
}

// The frame "表示文字の設定": one character at a time, or tiled with its colour rule and erasing.
QWidget* SettingControls::BuildDisplayFrame() {
    auto* frame = Named(new QGroupBox(QStringLiteral("表示文字の設定")), QStringLiteral("fraWord"));
    oneByOneOption_ =
        Named(new QRadioButton(QStringLiteral("1文字づつ表示する")), QStringLiteral("optWord0"));
    gridOption_ =
        Named(new QRadioButton(QStringLiteral("数字を敷き詰める")), QStringLiteral("optWord1"));
    // The group is exclusive by default, so the two mode options act as one radio group. The frame
    // owns the group.
    auto* wordGroup = new QButtonGroup(frame);
    wordGroup->addButton(oneByOneOption_);
    wordGroup->addButton(gridOption_);
    KeepTabStopOnSelectedOption(*wordGroup);
    gridDigitsButton_ =
        Named(new QPushButton(QStringLiteral("設定")), QStringLiteral("cmdNumber0"));
    oneByOneDigitsButton_ =
        Named(new QPushButton(QStringLiteral("数字の色の設定")), QStringLiteral("cmdNumber1"));
    eraseCheck_ =
        Named(new QCheckBox(QStringLiteral("一定文字数表示したら消す")), QStringLiteral("chkOff"));
    eraseButton_ = Named(new QPushButton(QStringLiteral("設定")), QStringLiteral("cmdOff"));

    auto* oneByOne = new QHBoxLayout;
    oneByOne->addWidget(oneByOneOption_);
    oneByOne->addStretch();
    oneByOne->addWidget(oneByOneDigitsButton_);
    oneByOne->addWidget(randomChecks_[kRandomOneByOneDigits]);
    NameInRow(randomChecks_[kRandomOneByOneDigits], oneByOneOption_->text(), kRandomCaption);

    const std::array<QString, 5> gradCaptions{
        QString(), QStringLiteral("横のグラデーション"), QStringLiteral("縦のグラデーション"),
        QStringLiteral("斜めのグラデーション"), QStringLiteral("数字によって色を変える")};
    auto* grid = new QFrame;
    grid->setObjectName(QStringLiteral("fraGrad"));
    grid->setFrameShape(QFrame::StyledPanel);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(6, 4, 6, 4);
    gridLayout->setVerticalSpacing(2);
    // The ids given here equal the array index, and so the ColorRule value of each option.
    ruleGroup_ = new QButtonGroup(grid);
    for (int k = 1; k <= 4; ++k) {
        ruleOptions_[k] = Named(new QRadioButton(gradCaptions[k]), Indexed("optGrad", k));
        ruleGroup_->addButton(ruleOptions_[k], k);
        gridLayout->addWidget(ruleOptions_[k], k - 1, 0);
    }
    KeepTabStopOnSelectedOption(*ruleGroup_);
    // Each gradient rule's row (k−1) holds its option, start colour, "から", end colour and random
    // box. Screen readers tell apart the two colour buttons by "始めの色" and "終わりの色".
    for (const ColorRule rule : kGradientRules) {
        const int k = static_cast<int>(rule);
        ruleLabels_[k] = Named(new QLabel(QStringLiteral("から")), Indexed("lblGrad", k));
        gridLayout->addWidget(colorButtons_[GradientStartSlot(rule)], k - 1, 1);
        gridLayout->addWidget(ruleLabels_[k], k - 1, 2, Qt::AlignCenter);
        gridLayout->addWidget(colorButtons_[GradientEndSlot(rule)], k - 1, 3);
        gridLayout->addWidget(randomChecks_[RandomSlotOf(rule)], k - 1, 4);
        NameInRow(colorButtons_[GradientStartSlot(rule)], gradCaptions[k],
                  QStringLiteral("始めの色"));
        NameInRow(colorButtons_[GradientEndSlot(rule)], gradCaptions[k],
                  QStringLiteral("終わりの色"));
        NameInRow(randomChecks_[RandomSlotOf(rule)], gradCaptions[k], kRandomCaption);
    }
    const QString digitColors = gradCaptions[static_cast<std::size_t>(ColorRule::DigitColors)];
    // The digit colour button spans columns 1–3 of row 3, where a gradient row has its two colours
    // and label. Its random box is kept in column 4, in line with theirs.
    gridLayout->addWidget(gridDigitsButton_, 3, 1, 1, 3);
    NameInRow(gridDigitsButton_, digitColors, gridDigitsButton_->text());
    gridLayout->addWidget(randomChecks_[kRandomGridDigits], 3, 4);
    NameInRow(randomChecks_[kRandomGridDigits], digitColors, kRandomCaption);
    // Row 4, below the four options, holds the erase check and its settings button.
    gridLayout->addWidget(eraseCheck_, 4, 0);
    gridLayout->addWidget(eraseButton_, 4, 1, 1, 3);
    NameInRow(eraseButton_, eraseCheck_->text(), eraseButton_->text());

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    layout->addLayout(oneByOne);
    layout->addWidget(gridOption_);
    layout->addWidget(grid);
    return frame;
}

// The order follows where the controls stand, not the order they were made in. The wait box comes
// right after the play check because it sits to the right of it on row 1.
QList<QWidget*> SettingControls::TabOrder() const {
    QList<QWidget*> order{dataFileBox_,
                          dataFileButton_,
                          playSoundCheck_,
                          waitBox_,
                          soundFolderBox_,
                          soundFolderButton_,
                          fontButton_,
                          colorButtons_[kBackgroundColor],
                          randomChecks_[kRandomBackground],
                          oneByOneOption_,
                          oneByOneDigitsButton_,
                          randomChecks_[kRandomOneByOneDigits],
                          gridOption_};
    for (const ColorRule rule : kGradientRules) {
        order << ruleOptions_[static_cast<std::size_t>(rule)]
              << colorButtons_[GradientStartSlot(rule)] << colorButtons_[GradientEndSlot(rule)]
              << randomChecks_[RandomSlotOf(rule)];
    }
    order << ruleOptions_[static_cast<std::size_t>(ColorRule::DigitColors)] << gridDigitsButton_
          << randomChecks_[kRandomGridDigits] << eraseCheck_ << eraseButton_;
    return order;
}

void SettingControls::ShowRecord() {
    // A scoped guard on the edited record, held until ShowRecord returns.
    const EditedRecord::Loading loading(record_);
    const DisplaySetting& record = record_.Record();
    dataFileBox_->ShowChecked(record.DataFile);
    playSoundCheck_->setChecked(record.PlaySound);
    // The enabling rule holds even when loading leaves the box as it was.
    EnableSoundFolder(playSoundCheck_->isChecked());
    soundFolderBox_->ShowChecked(record.SoundFolder);

    // Faces are painted only where the random box is unchecked before the boxes are loaded;
    // a box whose state then changes repaints through its handler.
    if (!randomChecks_[kRandomBackground]->isChecked()) {
        ShowColorFaces(kBackgroundColor, kBackgroundColor, record);
    }
    for (const ColorRule rule : kGradientRules) {
        if (!randomChecks_[RandomSlotOf(rule)]->isChecked()) {
            ShowColorFaces(GradientStartSlot(rule), GradientEndSlot(rule), record);
        }
    }
    // A box whose state changes here fires OnRandomChanged. That writes the same flag back and
    // enables, disables or repaints its buttons from the record loaded above.
    for (int k = 0; k < static_cast<int>(randomChecks_.size()); ++k) {
        randomChecks_[k]->setChecked(record.RandomFlags[k]);
    }

    waitBox_->ShowChecked(QString::number(record.Wait));
    // Selecting the option fires its toggled handler only when its state changes; the handler then
    // writes the same mode back.
    ModeOption(record.Mode)->setChecked(true);
    if (IsOfferedRule(record.ColorType)) {
        ruleOptions_[static_cast<std::size_t>(record.ColorType)]->setChecked(true);
    } else {
        // A hand-edited file may hold a colour rule that has no option: none is shown selected.
        ruleGroup_->setExclusive(false);
        for (int k = 1; k <= 4; ++k) {
            ruleOptions_[k]->setChecked(false);
        }
        ruleGroup_->setExclusive(true);
    }
    eraseCheck_->setChecked(record.EraseOn);
}

void SettingControls::CommitTextBoxes() {
    // All three boxes are checked here whether or not they changed. CommitChangedTextBoxes below
    // leaves that choice to each box's CheckIfChanged.
    waitBox_->Check();
    dataFileBox_->Check();
    soundFolderBox_->Check();
}

void SettingControls::CommitChangedTextBoxes() {
    waitBox_->CheckIfChanged();
    dataFileBox_->CheckIfChanged();
    soundFolderBox_->CheckIfChanged();
}

void SettingControls::ShowColorFaces(std::size_t first, std::size_t last,
                                     const DisplaySetting& record) {
    // The range is inclusive: for the background, first and last are the same slot, so one button
    // is painted.
    for (std::size_t k = first; k <= last; ++k) {
        colorButtons_[k]->SetFace(PackRGB(record.Colors[k]));
    }
}

void SettingControls::OnPlayChanged(bool checked) {
    // The folder controls follow the box before the record changes.
    EnableSoundFolder(checked);
    record_.Change([checked](DisplaySetting& record) { record.PlaySound = checked; });
}

// The sound folder matters only while sounds play.
void SettingControls::EnableSoundFolder(bool enabled) {
    soundFolderBox_->setEnabled(enabled);
    soundFolderButton_->setEnabled(enabled);
}

void SettingControls::OnRandomChanged(int k, bool checked) {
    const auto slot = static_cast<std::size_t>(k);
    record_.Change([slot, checked](DisplaySetting& record) { record.RandomFlags[slot] = checked; });
    for (const DisplayMode mode : {DisplayMode::OneByOne, DisplayMode::Grid}) {
        // A digit colour random flag enables or disables only that mode's digit colour button. It
        // returns early, so no colour button is touched.
        if (slot == DigitColorSlotsOf(mode).RandomFlag) {
            DigitColorsButton(mode)->setEnabled(!checked);
            return;
        }
    }
    // This relies on a gradient rule's random slot having the same number as the ColorRule value.
    // For the background slot the cast value is not used.
    const auto rule = static_cast<ColorRule>(k);
    const std::size_t first =
        slot == kRandomBackground ? kBackgroundColor : GradientStartSlot(rule);
    const std::size_t last = slot == kRandomBackground ? kBackgroundColor : GradientEndSlot(rule);
    for (std::size_t c = first; c <= last; ++c) {
        colorButtons_[c]->setEnabled(!checked);
        // While random is on, the buttons are disabled and show the system face. When it is turned
        // off, their faces are painted again from the record's stored colours.
        if (checked) {
            colorButtons_[c]->SetSystemFace();
        }
    }
    if (!checked) {
        ShowColorFaces(first, last, record_.Record());
    }
    // ruleLabels_ is indexed like the rule options, and only gradient slots (k > 0) have a "から"
    // label to enable.
    if (k > 0) {
        ruleLabels_[k]->setEnabled(!checked);
    }
}

void SettingControls::OnColorClicked(int k) {
    // The button's current face is the dialog's starting colour. The colour that comes back is
    // painted on the button and stored as RGB in the same slot.
    const PackedColor color = dialogs_.ShowColor(colorButtons_[k]->Face());
    colorButtons_[k]->SetFace(color);
    record_.Change([k, color](DisplaySetting& record) {
        record.Colors[static_cast<std::size_t>(k)] = UnpackRGB(color);
    });
}

void SettingControls::OnFontClicked() {
    const DisplaySetting& shown = record_.Record();
    // The preview passes the record's background and digit colours to the font dialog's sample.
    // The size goes out as a double and comes back through FontSizeOf, so a chosen 10.5 is stored
    // as 10.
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
    // Stored at once through the box's own check, as leaving the box would, so the record and
    // the preview follow the choice.
    if (!path.isEmpty()) {
        dataFileBox_->setText(path);
        dataFileBox_->Check();
    }
}

// The folder goes into the box bare; the box's check adds the final separator.
void SettingControls::OnSoundFolderClicked() {
    // Only the text is set here; the folder is stored when the box's own check runs.
    // CheckSoundFolderBox also calls this after a failed check, to let the user pick again.
    const QString folder = dialogs_.BrowseForFolder(kFolderBrowserTitle);
    if (!folder.isEmpty()) {
        soundFolderBox_->setText(folder);
    }
}

// Both dialogs are modal and owned by the settings window.
void SettingControls::OpenDigitColors(DisplayMode mode) {
    // exec blocks until the dialog closes; the dialog lives on the stack and is destroyed when
    // this returns.
    DigitColorsDialog dialog(record_, dialogs_, mode, window());
    dialog.exec();
}

void SettingControls::OpenErase() {
    EraseDialog dialog(record_, messages_, window());
    dialog.exec();
}

void SettingControls::CheckDataFile() {
    const QString path = dataFileBox_->text();
    if (FileExists(path)) {
        record_.Store([&path](DisplaySetting& record) { record.DataFile = path; });
        return;
    }
    // On failure the record keeps its old data file and the box keeps the text as typed.
    messages_.Show(QStringLiteral("データファイルが存在しません。"), QStringLiteral("エラー"),
                   MessageIcon::Error);
}

void SettingControls::CheckWait() {
    const std::optional<std::int16_t> wait = ParseWholeNumber(waitBox_->text());
    // Text that is not a number, does not fit in 16 bits, or is negative is refused; the record
    // keeps its old wait.
    if (!wait || *wait < 0) {
        messages_.Show(QStringLiteral("表示間隔の値がおかしいです。適当な値に訂正してください。"),
                       QStringLiteral("表示間隔"), MessageIcon::Warning);
        return;
    }
    // The box is shown the parsed number as QString::number writes it, so it and the record hold
    // the same value.
    waitBox_->ShowChecked(QString::number(*wait));
    record_.Store([wait](DisplaySetting& record) { record.Wait = *wait; });
}

void SettingControls::CheckSoundFolderBox() {
    const SoundFolderCheck check = CheckSoundFolder(soundFolderBox_->text());
    // The trimmed text is shown whatever the outcome. For a usable folder it is then replaced by
    // check.folder, the form stored in the record.
    soundFolderBox_->ShowChecked(check.trimmed);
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
            soundFolderBox_->ShowChecked(check.folder);
            record_.Store([&check](DisplaySetting& record) { record.SoundFolder = check.folder; });
            return;
    }
}

}  // namespace zeto
