// The digit-colour dialog: the ten colours of the digits "0" to "9" of one display.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "platform/Dialogs.h"
#include "settings/AppState.h"

namespace zeto {

class DigitColorButton;

// Button k edits NumberColors[first + k] of Settings[EditIndex] at once.
class DigitColorsDialog : public QDialog {
    Q_OBJECT

public:
    // The first entry each dialog edits: the grid digits (Form3) or the one-by-one digits (Form5).
    static constexpr int kGridDigits = 0;
    static constexpr int kOneByOneDigits = 10;

    DigitColorsDialog(AppState& state, Dialogs& dialogs, std::function<void()> markModified,
                      int first, QWidget* parent);

private:
    RGBTriple& Entry(int k);
    void OnColorClicked(int k);

    AppState& state_;
    Dialogs& dialogs_;
    std::function<void()> markModified_;
    int first_;
    std::array<DigitColorButton*, 10> cmdColorN_{};
};

}  // namespace zeto
