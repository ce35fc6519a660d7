// A colour button for one digit: its caption stays readable on any face.
#include "editor/DigitColorButton.h"

#include <QPainter>

#include "platform/gui/ColorConversion.h"

namespace zeto {

namespace {

// Brightness as the eye sees it, 0 to 255: yellow is light, blue is dark.
int Luma(const QColor& color) {
    return (299 * color.red() + 587 * color.green() + 114 * color.blue()) / 1000;
}

}  // namespace

// The face covers the caption the style drew, so the caption is drawn again on top, in black or
// white, whichever stands out; a black face would hide a black "0".
void DigitColorButton::paintEvent(QPaintEvent* event) {
    ColorButton::paintEvent(event);
    const QColor face = ToQColor(Face());
    QPainter painter(this);
    painter.setPen(Luma(face) < 128 ? Qt::white : Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace zeto
