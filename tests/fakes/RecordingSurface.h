// A drawing surface with an exact metric model that logs every operation.
#pragma once

#include <QString>
#include <vector>

#include "platform/PenSurface.h"

namespace zeto::test {

// Every character advances by CharWidth twips (an empty text by 0); a line is LineHeight high.
class RecordingSurface : public PenSurface {
public:
    enum class Op { SetBackColor, DrawText, Clear };
    struct Entry {
        Op op;
        QString text;
        LineEnd end = LineEnd::Continue;
        double x = 0;  // pen before the operation
        double y = 0;
        PackedColor color = 0;  // ForeColor for DrawText, the new colour for SetBackColor
    };

    RecordingSurface(double width = 15360, double height = 11520, double charWidth = 100,
                     double lineHeight = 200);

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    void SetBackColor(PackedColor color) override;
    void SetFont(const FontSpec& font) override { font_ = font; }
    void DrawText(const QString& text, LineEnd end) override;
    double TextWidth(const QString& text) const override;
    double LineHeight() const override { return lineHeight_; }
    void Clear() override;

    const std::vector<Entry>& Log() const { return log_; }
    // The DrawText entries with a non-empty text, in order.
    std::vector<Entry> Drawn() const;
    void ClearLog() { log_.clear(); }

private:
    double width_;
    double height_;
    double charWidth_;
    double lineHeight_;
    std::vector<Entry> log_;
};

}  // namespace zeto::test
