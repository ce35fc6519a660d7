// A command button that shows a colour as its face.
#include "editor/ColorButton.h"

#include <QPainter>

#include "platform/gui/ColorConversion.h"

namespace zeto {

namespace {

// Pixels of the button's own frame left visible around the colour.
constexpr int kFrameMargin = 4;

}  // namespace

void ColorButton::SetFace(PackedColor color) {
    face_ = color;
    update();
}

void ColorButton::SetSystemFace() {
    face_.reset();
    update();
}

PackedColor ColorButton::Face() const {
    return face_ ? *face_ : ToPackedColor(palette().color(QPalette::Button));
}

// The style draws the button (frame, focus, pressed state); the colour fills its inside.
void ColorButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!face_) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect().adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin),
                     ToQColor(*face_));
}

}  // namespace zeto
