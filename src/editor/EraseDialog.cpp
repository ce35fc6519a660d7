// The erase dialog: how the grid display erases its characters again.
#include "editor/EraseDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editor/EditedRecord.h"
#include "editor/OkButtonRow.h"
#include "editor/TextBox.h"
#include "editor/WholeNumber.h"

namespace zeto {

namespace {

// Pixels: room for five digits.
constexpr int kBoxWidth = 50;

TextBox* NumberBoxNamed(const char* name) {
    auto* box = new TextBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(kBoxWidth);
    return box;
}

QRadioButton* Option(int index, const QString& caption) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(QStringLiteral("optOff%1").arg(index));
    return option;
}

}  // namespace

EraseDialog::EraseDialog(EditedRecord& record, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), record_(record), messages_(messages) {
    setObjectName(QStringLiteral("EraseDialog"));
    setWindowTitle(tr("文字の消去設定"));
    // The settings window's Japanese font.
    setAttribute(Qt::WA_WindowPropagation);
    BuildControls();

    boxes_ = {
        NumberBox{fadeSpeedBox_, &DisplaySetting::FadeSpeed, tr("スピードの値が不適切です。")},
        NumberBox{wordLineBox_, &DisplaySetting::WordLine, tr("列の値が不適切です。")},
        NumberBox{eraseIntervalBox_, &DisplaySetting::EraseInterval,
                  tr("消去間隔の値が不適切です。")}};
    for (const NumberBox& box : boxes_) {
        connect(box.box, &QLineEdit::textChanged, &record_, &EditedRecord::MarkModified);
        connect(box.box, &TextBox::CheckDue, this, [this, box] { CheckNumberBox(box); });
    }
    for (QRadioButton* option : eraseOptions_) {
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) {
                OnOptionSelected();
            }
        });
    }
    Load();
}

void EraseDialog::BuildControls() {
    eraseOptions_[0] = Option(0, tr("フェードアウト"));
    eraseOptions_[1] = Option(1, tr("列で設定する"));
    eraseOptions_[2] = Option(2, tr("表示と同じ速度で消す"));
    eraseOptions_[3] = Option(3, tr("1列を表示と関係なしに消す"));
    fadeSpeedBox_ = NumberBoxNamed("txtWait2");
    wordLineBox_ = NumberBoxNamed("txtWordLine");
    eraseIntervalBox_ = NumberBoxNamed("txtWait3");

    auto* frame = new QGroupBox(tr("列の設定"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* howGroup = new QButtonGroup(this);
    howGroup->addButton(eraseOptions_[0]);
    howGroup->addButton(eraseOptions_[1]);
    auto* paceGroup = new QButtonGroup(frame);
    paceGroup->addButton(eraseOptions_[2]);
    paceGroup->addButton(eraseOptions_[3]);
    // The initial layout, before the record is loaded.
    eraseOptions_[1]->setChecked(true);
    eraseOptions_[3]->setChecked(true);

    auto* rows = new QHBoxLayout;
    rows->addWidget(wordLineBox_);
    rows->addWidget(new QLabel(tr("列後")));
    rows->addStretch();
    // The erase interval is stored but no display uses it, so it never shows.
    auto* interval = new QHBoxLayout;
    const std::array<QWidget*, 3> intervalRow{new QLabel(tr("消去間隔")), eraseIntervalBox_,
                                              new QLabel(tr("ミリ秒"))};
    for (QWidget* widget : intervalRow) {
        interval->addWidget(widget);
        widget->hide();
    }
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(rows);
    frameLayout->addWidget(eraseOptions_[2]);
    frameLayout->addWidget(eraseOptions_[3]);
    frameLayout->addLayout(interval);

    auto* speed = new QHBoxLayout;
    speed->addWidget(eraseOptions_[0]);
    speed->addStretch();
    speed->addWidget(new QLabel(tr("スピード")));
    speed->addWidget(fadeSpeedBox_);

    // The row settings stand under their option, indented.
    auto* framed = new QHBoxLayout;
    framed->addSpacing(20);
    framed->addWidget(frame);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(speed);
    layout->addWidget(eraseOptions_[1]);
    layout->addLayout(framed);
    layout->addLayout(OkButtonRow(*this));
}

// The options are set without their handler, which would store the first choice while the second
// still shows the initial layout. Filling the number boxes marks the record, as opening always has.
void EraseDialog::Load() {
    const DisplaySetting& record = record_.Record();
    {
        const QSignalBlocker fadeOut(eraseOptions_[0]);
        const QSignalBlocker sameSpeed(eraseOptions_[2]);
        eraseOptions_[record.FadeOut ? 0 : 1]->setChecked(true);
        eraseOptions_[record.SameSpeed ? 2 : 3]->setChecked(true);
    }
    fadeSpeedBox_->ShowChecked(QString::number(record.FadeSpeed));
    eraseIntervalBox_->ShowChecked(QString::number(record.EraseInterval));
    wordLineBox_->ShowChecked(QString::number(record.WordLine));
}

void EraseDialog::OnOptionSelected() {
    const bool fadeOut = eraseOptions_[0]->isChecked();
    const bool sameSpeed = eraseOptions_[2]->isChecked();
    record_.Change([fadeOut, sameSpeed](DisplaySetting& record) {
        record.FadeOut = fadeOut;
        record.SameSpeed = sameSpeed;
    });
}

void EraseDialog::CheckNumberBox(const NumberBox& box) {
    const std::optional<std::int16_t> value = ParseWholeNumber(box.box->text());
    if (!value || *value <= 0) {
        messages_.Show(box.message, ErrorTitle(), MessageIcon::Warning);
        return;
    }
    box.box->ShowChecked(QString::number(*value));
    record_.Store([&box, value](DisplaySetting& record) { record.*box.field = *value; });
}

// Enter, Escape and the close box end the dialog with the focus still in a box, and its check
// runs only when the focus moves within the window: without this, a typed value would be dropped
// silently.
void EraseDialog::done(int result) {
    for (const NumberBox& box : boxes_) {
        if (focusWidget() == box.box) {
            box.box->Check();
        }
    }
    QDialog::done(result);
}

}  // namespace zeto
