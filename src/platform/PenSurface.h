// The pen every drawing surface keeps: position, colours and font, with the moves all share.
#pragma once

#include <utility>

#include "platform/Surface.h"

namespace zeto {

class PenSurface : public Surface {
public:
    PackedColor BackColor() const override { return backColor_; }
    PackedColor ForeColor() const override { return foreColor_; }
    void SetForeColor(PackedColor color) override { foreColor_ = color; }
    FontSpec Font() const override { return font_; }
    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }

protected:
    PenSurface(PackedColor backColor, PackedColor foreColor, FontSpec font)
        : backColor_(backColor), foreColor_(foreColor), font_(std::move(font)) {}

    // After a text `width` twips wide; ending the line goes to the start of the next one,
    // `lineHeight` twips down.
    void Advance(double width, LineEnd end, double lineHeight) {
        x_ += width;
        if (end == LineEnd::EndLine) {
            x_ = 0;
            y_ += lineHeight;
        }
    }
    void Home() {
        x_ = 0;
        y_ = 0;
    }

    PackedColor backColor_;
    PackedColor foreColor_;
    FontSpec font_;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace zeto
