// A surface that passes every operation on to another and keeps the text it drew, so the same
// drawing can be repeated on its own.
#pragma once

#include <QString>
#include <vector>

#include "platform/Surface.h"

namespace zeto {

class DrawingRecorder : public Surface {
public:
    explicit DrawingRecorder(Surface& target) : target_(target) {}

    double ScaleWidth() const override { return target_.ScaleWidth(); }
    double ScaleHeight() const override { return target_.ScaleHeight(); }
    PackedColor BackColor() const override { return target_.BackColor(); }
    void SetBackColor(PackedColor color) override { target_.SetBackColor(color); }
    PackedColor ForeColor() const override { return target_.ForeColor(); }
    void SetForeColor(PackedColor color) override { target_.SetForeColor(color); }
    FontSpec Font() const override { return target_.Font(); }
    void SetFont(const FontSpec& font) override { target_.SetFont(font); }
    double CurrentX() const override { return target_.CurrentX(); }
    void SetCurrentX(double x) override { target_.SetCurrentX(x); }
    double CurrentY() const override { return target_.CurrentY(); }
    void SetCurrentY(double y) override { target_.SetCurrentY(y); }
    void DrawText(const QString& text, LineEnd end) override;
    double TextWidth(const QString& text) const override { return target_.TextWidth(text); }
    void Clear() override { target_.Clear(); }

    void Forget() { drawn_.clear(); }
    // Glyphs drawn since the last Forget; line ends alone do not count.
    long long GlyphCount() const;
    // Draws what was recorded onto `screen`: the same texts at the same pens in the same colours.
    void Replay(Surface& screen) const;

private:
    struct Drawing {
        QString text;
        LineEnd end;
        double x;
        double y;
        PackedColor color;
    };

    Surface& target_;
    std::vector<Drawing> drawn_;
};

}  // namespace zeto
