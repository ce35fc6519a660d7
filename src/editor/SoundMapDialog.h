// SoundMapDialog: the dialog that maps up to five displayed characters to sound names.
#pragma once

#include <QDialog>
#include <array>

#include "platform/MessageBoxes.h"
#include "settings/AppState.h"

namespace zeto {

class TextBox;

// Edits the "Display" section of the configuration file; the screen saver reads it when it
// starts.
class SoundMapDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRows = 5;

    SoundMapDialog(const AppState& state, MessageBoxes& messages, QWidget* parent = nullptr);

    // "OK": keeps the first character of every row and writes all five rows.
    void accept() override;

protected:
    // Centred on the screen, not on the window that opens it.
    void showEvent(QShowEvent* event) override;

private:
    void KeepFirstCharacterOf(int r);

    const AppState& state_;
    MessageBoxes& messages_;
    std::array<TextBox*, kRows> characterBoxes_{};
    std::array<TextBox*, kRows> soundNameBoxes_{};
};

}  // namespace zeto
