// The idle start dialog: whether the screen saver starts by itself when the computer is not used,
// and after how many minutes.
#include "editor/IdleStartDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "editor/ConfigurationNotSaved.h"
#include "editor/OkButtonRow.h"
#include "settings/Configuration.h"
#include "settings/IdleAutostartEntry.h"
#include "settings/IdleStartChoice.h"

namespace zeto {

namespace {

const QString kTitle = QStringLiteral("自動起動の設定");
// Pixels the wait stands in from the check box, under its text.
constexpr int kWaitIndent = 20;

}  // namespace

IdleWatcherPaths ThisProgramsIdleWatcherPaths() {
    return {QCoreApplication::applicationFilePath(), ThisUsersAutostartFolder()};
}

IdleStartDialog::IdleStartDialog(const AppState& state, IdleWatcherPaths paths, Shell& shell,
                                 MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), state_(state), paths_(std::move(paths)), shell_(shell), messages_(messages) {
    setObjectName(QStringLiteral("IdleStartDialog"));
    setWindowTitle(kTitle);
    setModal(true);
    // The settings window's Japanese font.
    setAttribute(Qt::WA_WindowPropagation);
    BuildControls();

    const IdleStartChoice choice = ReadIdleStartChoice(ConfigurationFile(state_));
    enabledBox_->setChecked(choice.Enabled);
    waitBox_->setValue(choice.WaitMinutes);
}

void IdleStartDialog::BuildControls() {
    enabledBox_ = new QCheckBox(
        QStringLiteral("コンピューターを使っていないときにスクリーンセーバーを起動する(&A)"));
    enabledBox_->setObjectName(QStringLiteral("chkIdleStart"));
    enabledBox_->setAccessibleName(
        QStringLiteral("コンピューターを使っていないときにスクリーンセーバーを起動する"));
    waitLabel_ = new QLabel(QStringLiteral("待ち時間(&W):"));
    waitBox_ = new QSpinBox;
    waitBox_->setObjectName(QStringLiteral("spnIdleWait"));
    waitBox_->setRange(IdleStartChoice::kMinimumMinutes, IdleStartChoice::kMaximumMinutes);
    waitBox_->setAccessibleName(QStringLiteral("待ち時間（分）"));
    waitLabel_->setBuddy(waitBox_);
    unitLabel_ = new QLabel(QStringLiteral("分"));

    // The wait means something only while the box is ticked.
    const auto enableWait = [this](bool enabled) {
        for (QWidget* widget : {static_cast<QWidget*>(waitLabel_), static_cast<QWidget*>(waitBox_),
                                static_cast<QWidget*>(unitLabel_)}) {
            widget->setEnabled(enabled);
        }
    };
    connect(enabledBox_, &QCheckBox::toggled, this, enableWait);
    enableWait(false);

    auto* wait = new QHBoxLayout;
    wait->addSpacing(kWaitIndent);
    wait->addWidget(waitLabel_);
    wait->addWidget(waitBox_);
    wait->addWidget(unitLabel_);
    wait->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(enabledBox_);
    layout->addLayout(wait);
    layout->addSpacing(6);
    layout->addLayout(OkCancelButtonRow(*this));
}

// The entry is put right first: when that fails nothing has changed yet. When the configuration
// file then cannot be written, the entry goes back to how it was, so the two still agree. The
// dialog stays open after a failure, with the choice as the user left it.
void IdleStartDialog::accept() {
    waitBox_->interpretText();
    const IdleStartChoice choice{enabledBox_->isChecked(), waitBox_->value()};
    const bool hadEntry = HasIdleAutostartEntry(paths_.AutostartFolder);
    const Outcome entry = PutEntry(choice.Enabled);
    if (entry.Failed()) {
        messages_.Show(EntryFailure(choice.Enabled, entry.Reason()), QStringLiteral("エラー"),
                       MessageIcon::Warning);
        return;
    }
    const Outcome kept = WriteIdleStartChoice(ConfigurationFile(state_), choice);
    if (kept.Failed()) {
        QString reason = kept.Reason();
        if (hadEntry != choice.Enabled) {
            const Outcome undone = PutEntry(hadEntry);
            if (undone.Failed()) {
                reason += u'\n' + EntryFailure(hadEntry, undone.Reason());
            }
        }
        ShowConfigurationNotSaved(messages_, kTitle, state_, reason);
        return;
    }
    if (choice.Enabled &&
        !shell_.StartDetached(paths_.Program, QStringList{QStringLiteral("--idle")})) {
        messages_.Show(
            QStringLiteral("スクリーンセーバーの自動起動を今は始められませんでした。\n%1\n"
                           "設定は保存しました。次にログインしたときから始まります。")
                .arg(QDir::toNativeSeparators(paths_.Program)),
            QStringLiteral("エラー"), MessageIcon::Warning);
    }
    QDialog::accept();
}

Outcome IdleStartDialog::PutEntry(bool present) const {
    return present ? WriteIdleAutostartEntry(paths_.AutostartFolder, paths_.Program)
                   : RemoveIdleAutostartEntry(paths_.AutostartFolder);
}

QString IdleStartDialog::EntryFailure(bool present, const QString& reason) const {
    return (present ? QStringLiteral("自動起動ファイルを作成できませんでした。\n%1\n%2")
                    : QStringLiteral("自動起動ファイルを削除できませんでした。\n%1\n%2"))
        .arg(QDir::toNativeSeparators(IdleAutostartEntryPath(paths_.AutostartFolder)), reason);
}

}  // namespace zeto
