// A drawing surface that draws into a QImage; lengths in twips, glyphs without anti-aliasing.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QSize>

#include "platform/PenSurface.h"

namespace zeto {

class ImageSurface : public PenSurface {
public:
    // `pixels` is the image size, `dotsPerInch` the logical DPI that converts twips to pixels.
    ImageSurface(QSize pixels, double dotsPerInch);

    // A new blank image of `pixels` at `dotsPerInch`; the pen, colours and font stay.
    void Resize(QSize pixels, double dotsPerInch);

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    void SetBackColor(PackedColor color) override;

    void SetFont(const FontSpec& font) override;

    void DrawText(const QString& text, LineEnd end) override;
    double TextWidth(const QString& text) const override;
    void Clear() override;

    // One line of the current font, twips.
    double LineHeight() const;
    double TwipsPerPixel() const { return twipsPerPixel_; }

    const QImage& Image() const { return image_; }
    // The pixels changed since the last TakeDirtyArea, as one rectangle; empty when none.
    const QRect& DirtyArea() const { return dirty_; }
    QRect TakeDirtyArea();

private:
    void SetDotsPerInch(double dotsPerInch);
    void Fill();

    QImage image_;
    double twipsPerPixel_;
    QFont qtFont_;
    QFontMetricsF metrics_;
    QFontMetrics pixelMetrics_;  // whole pixels, for placing and bounding glyphs
    QRect dirty_;
};

}  // namespace zeto
