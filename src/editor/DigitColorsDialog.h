// The digit-colour dialog: the ten colours of the digits "0" to "9" of one display.
#pragma once

#include <QDialog>
#include <array>

#include "platform/Dialogs.h"
#include "settings/DisplaySetting.h"

namespace zeto {

class DigitColorButton;
class EditedRecord;

// Button k edits the colour of digit k of one display's digit colours in the edited record at once.
class DigitColorsDialog : public QDialog {
    Q_OBJECT

public:
    DigitColorsDialog(EditedRecord& record, Dialogs& dialogs, DisplayMode mode, QWidget* parent);

private:
    std::size_t EntryIndex(int k) const;
    void OnColorClicked(int k);

    EditedRecord& record_;
    Dialogs& dialogs_;
    std::size_t first_;
    std::array<DigitColorButton*, 10> digitButtons_{};
};

}  // namespace zeto
