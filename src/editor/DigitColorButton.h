// A colour button for one digit: its caption stays readable on any face.
#pragma once

#include "editor/ColorButton.h"

namespace zeto {

class DigitColorButton : public ColorButton {
    Q_OBJECT

public:
    using ColorButton::ColorButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zeto
