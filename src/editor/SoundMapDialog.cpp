// SoundMapDialog: the dialog that maps up to five displayed characters to sound names.
#include "editor/SoundMapDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "editor/ConfigurationNotSaved.h"
#include "editor/OkButtonRow.h"
#include "editor/TextBox.h"
#include "settings/Configuration.h"
#include "settings/SoundMap.h"

namespace zeto {

namespace {

// Pixels: a box for one character, and one for a sound name.
constexpr int kCharacterBoxWidth = 40;
constexpr int kNameBoxWidth = 120;

}  // namespace

SoundMapDialog::SoundMapDialog(const AppState& state, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages) {
    setObjectName(QStringLiteral("SoundMapDialog"));
    setWindowTitle(QStringLiteral("サウンドファイルの設定"));
    setModal(true);

    auto* explanation = new QLabel(QStringLiteral(
        "表示する文字と同じ名前のサウンドファイルが、選んだフォルダから鳴らされます。\n"
        "ただし「.」はファイル名にできないので「point.wav」が鳴ります。\n"
        "ここでは、表示する文字とサウンドファイルの名前が違う場合を設定します。"));

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    const SoundMapRows map = ReadSoundMap(ConfigurationFile(state_));
    for (int r = 0; r < kRows; ++r) {
        characterBoxes_[r] = new TextBox(map[r].Character);
        characterBoxes_[r]->setObjectName(QStringLiteral("txtDis%1").arg(r));
        characterBoxes_[r]->setFixedWidth(kCharacterBoxWidth);
        soundNameBoxes_[r] = new TextBox(map[r].SoundName);
        soundNameBoxes_[r]->setObjectName(QStringLiteral("txtFile%1").arg(r));
        soundNameBoxes_[r]->setFixedWidth(kNameBoxWidth);
        rows->addWidget(characterBoxes_[r], r, 0);
        rows->addWidget(new QLabel(QStringLiteral("の場合")), r, 1);
        rows->addWidget(soundNameBoxes_[r], r, 2);
        rows->addWidget(new QLabel(QStringLiteral(".wav")), r, 3);
        connect(characterBoxes_[r], &TextBox::CheckDue, this,
                [this, r] { KeepFirstCharacterOf(r); });
    }
    rows->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addSpacing(6);
    layout->addLayout(rows);
    layout->addLayout(OkButtonRow(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SoundMapDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void SoundMapDialog::KeepFirstCharacterOf(int r) {
    characterBoxes_[r]->ShowChecked(FirstCharacter(characterBoxes_[r]->text()));
}

// When the file cannot be written the dialog stays open, so nothing typed is lost.
void SoundMapDialog::accept() {
    SoundMapRows rows;
    for (int r = 0; r < kRows; ++r) {
        KeepFirstCharacterOf(r);
        rows[static_cast<std::size_t>(r)] = {characterBoxes_[r]->text(),
                                             soundNameBoxes_[r]->text()};
    }
    const Outcome written = WriteSoundMap(ConfigurationFile(state_), rows);
    if (written.Failed()) {
        ShowConfigurationNotSaved(messages_, QStringLiteral("サウンドファイルの設定"), state_,
                                  written.Reason());
        return;
    }
    QDialog::accept();
}

}  // namespace zeto
