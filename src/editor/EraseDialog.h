// The erase dialog: how the grid display erases its characters again.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "platform/MessageBoxes.h"
#include "settings/DisplaySetting.h"

class QRadioButton;

namespace zeto {

class EditedRecord;
class TextBox;

// Options take effect at once; each number box is stored by its focus-leave check, and typing in
// one marks the edited record.
class EraseDialog : public QDialog {
    Q_OBJECT

public:
    EraseDialog(EditedRecord& record, MessageBoxes& messages, QWidget* parent);

protected:
    void done(int result) override;

private:
    // A number box, the field it stores into and the message that refuses its text.
    struct NumberBox {
        TextBox* box;
        std::int16_t DisplaySetting::*field;
        QString message;
    };

    void BuildControls();
    void Load();
    void OnOptionSelected();
    void CheckNumberBox(const NumberBox& box);

    EditedRecord& record_;
    MessageBoxes& messages_;

    // 0 fade out / 1 by rows; in the frame, 2 at the display's pace / 3 a row at a time.
    std::array<QRadioButton*, 4> eraseOptions_{};
    TextBox* fadeSpeedBox_ = nullptr;
    TextBox* wordLineBox_ = nullptr;
    TextBox* eraseIntervalBox_ = nullptr;
    std::array<NumberBox, 3> boxes_{};
};

}  // namespace zeto
