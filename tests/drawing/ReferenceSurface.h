// The painter-per-glyph drawing with whole-image clears that the image surface must match.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QSize>

#include "platform/PenSurface.h"

namespace zeto::test {

class ReferenceSurface : public PenSurface {
public:
    // `pixels` is the image size, `dotsPerInch` the DPI that converts twips to pixels.
    ReferenceSurface(QSize pixels, double dotsPerInch);

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void SetBackColor(PackedColor color) override;
    void SetFont(const FontSpec& font) override;
    void DrawText(const QString& text, LineEnd end) override;
    double TextWidth(const QString& text) const override;
    double LineHeight() const override;
    void Clear() override;

    const QImage& Image() const { return image_; }

private:
    QImage image_;
    double twipsPerPixel_;
    QFont qtFont_;
    QFontMetricsF metrics_;
    QFontMetrics pixelMetrics_;
};

}  // namespace zeto::test
