// A surface that passes every operation on to another and keeps the text it drew and its clears,
// so the same drawing can be repeated on its own.
#pragma once

#include <QString>
#include <vector>

#include "platform/Surface.h"

namespace zeto {

class DrawingRecorder : public Surface {
public:
    // One text drawn, or a clear of the whole area (empty text, the background colour).
    struct Drawing {
        QString text;
        LineEnd end;
        double x;
        double y;
        PackedColor color;
        bool clears;
    };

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
    double LineHeight() const override { return target_.LineHeight(); }
    void Clear() override;

    void Forget() { drawn_.clear(); }
    const std::vector<Drawing>& Drawn() const { return drawn_; }
    // Glyphs drawn since the last Forget; line ends alone do not count.
    long long GlyphCount() const;
    // Draws what was recorded onto `screen`: the same texts at the same pens in the same colours,
    // and the same clears unless `withClears` is false.
    void Replay(Surface& screen, bool withClears = true) const;

private:
    Surface& target_;
    std::vector<Drawing> drawn_;
};

}  // namespace zeto
