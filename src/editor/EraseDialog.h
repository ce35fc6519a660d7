// The erase dialog: how the grid display erases its characters again.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/MessageBoxes.h"
#include "settings/AppState.h"

class QRadioButton;

namespace zeto {

class TextBox;

// Options take effect at once; each number box is stored by its focus-leave check. Every change
// marks Settings[EditIndex] through `markModified`.
class EraseDialog : public QDialog {
    Q_OBJECT

public:
    EraseDialog(AppState& state, MessageBoxes& messages, std::function<void()> markModified,
                QWidget* parent);

protected:
    void done(int result) override;

private:
    // A number box, the field it stores into and the message that refuses its text.
    struct NumberBox {
        TextBox* box;
        std::int16_t DisplaySetting::*field;
        QString message;
    };

    DisplaySetting& Edited();
    void BuildControls();
    void Load();
    void OnOptionSelected();
    void CheckNumberBox(const NumberBox& box);

    AppState& state_;
    MessageBoxes& messages_;
    std::function<void()> markModified_;

    // 0 fade out / 1 by rows; in the frame, 2 at the display's pace / 3 a row at a time.
    std::array<QRadioButton*, 4> optOff_{};
    TextBox* txtFadeSpeed_ = nullptr;
    TextBox* txtWordLine_ = nullptr;
    TextBox* txtEraseInterval_ = nullptr;
    std::array<NumberBox, 3> boxes_{};
};

}  // namespace zeto
