// The digit-colour dialog: the ten colours of the digits "0" to "9" of one display.
#pragma once

#include <QDialog>
#include <array>

#include "platform/Dialogs.h"

namespace zeto {

class DigitColorButton;
class EditedRecord;

// Button k edits NumberColors[first + k] of the edited record at once.
class DigitColorsDialog : public QDialog {
    Q_OBJECT

public:
    // The first entry each dialog edits: the grid digits (Form3) or the one-by-one digits (Form5).
    static constexpr int kGridDigits = 0;
    static constexpr int kOneByOneDigits = 10;

    DigitColorsDialog(EditedRecord& record, Dialogs& dialogs, int first, QWidget* parent);

private:
    std::size_t EntryIndex(int k) const;
    void OnColorClicked(int k);

    EditedRecord& record_;
    Dialogs& dialogs_;
    int first_;
    std::array<DigitColorButton*, 10> cmdColorN_{};
};

}  // namespace zeto
