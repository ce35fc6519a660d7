// The drawing surface of the screen-saver window: a pen that draws text, in twips.
#pragma once

#include <QString>

#include "platform/PackedColor.h"

namespace zeto {

struct FontSpec {
    QString Name;
    int Size = 0;  // points
    bool Bold = false;
    bool Italic = false;

    bool operator==(const FontSpec&) const = default;
};

enum class LineEnd { Continue, EndLine };

inline constexpr double kTwipsPerInch = 1440;

// All lengths are twips (kTwipsPerInch per inch), origin at the top-left corner.
class Surface {
public:
    virtual ~Surface() = default;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    virtual PackedColor BackColor() const = 0;
    // Fills the whole area with the new colour at once.
    virtual void SetBackColor(PackedColor color) = 0;
    virtual PackedColor ForeColor() const = 0;
    virtual void SetForeColor(PackedColor color) = 0;

    virtual FontSpec Font() const = 0;
    virtual void SetFont(const FontSpec& font) = 0;

    // The pen: top-left corner of the next text.
    virtual double CurrentX() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentY(double y) = 0;

    // Draws the glyph pixels of `text` at the pen in ForeColor and advances CurrentX by its
    // width; ending the line then sets CurrentX to 0 and moves CurrentY down one line height.
    virtual void DrawText(const QString& text, LineEnd end) = 0;
    virtual double TextWidth(const QString& text) const = 0;
    // How far ending a line moves CurrentY down.
    virtual double LineHeight() const = 0;

    // Fills the area with BackColor and puts the pen at 0, 0.
    virtual void Clear() = 0;
};

}  // namespace zeto
