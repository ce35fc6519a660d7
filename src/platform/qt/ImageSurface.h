// A drawing surface that draws into a QImage; lengths in twips, glyphs without anti-aliasing.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QSize>

#include "platform/Surface.h"

namespace zeto {

class ImageSurface : public Surface {
public:
    // `pixels` is the image size, `dotsPerInch` the logical DPI that converts twips to pixels.
    ImageSurface(QSize pixels, double dotsPerInch);

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    PackedColor BackColor() const override { return backColor_; }
    void SetBackColor(PackedColor color) override;
    PackedColor ForeColor() const override { return foreColor_; }
    void SetForeColor(PackedColor color) override { foreColor_ = color; }

    FontSpec Font() const override { return font_; }
    void SetFont(const FontSpec& font) override;

    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }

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
    void Fill();

    QImage image_;
    double twipsPerPixel_;
    PackedColor backColor_;
    PackedColor foreColor_;
    FontSpec font_;
    QFont qtFont_;
    QFontMetricsF metrics_;
    QFontMetrics pixelMetrics_;  // whole pixels, for placing and bounding glyphs
    double x_ = 0;
    double y_ = 0;
    QRect dirty_;
};

}  // namespace zeto
