// A drawing surface that draws into a QImage; lengths in twips, glyphs without anti-aliasing.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/PenSurface.h"
#include "platform/qt/SurfaceFont.h"

namespace zeto {

// A run of pixels in one row; `Right` is past the last pixel.
struct PixelSpan {
    int Y = 0;
    int Left = 0;
    int Right = 0;
};

class ImageSurface : public PenSurface {
public:
    // `pixels` is the image size, `dotsPerInch` the logical DPI that converts twips to pixels.
    ImageSurface(QSize pixels, double dotsPerInch);

    // A new blank image of `pixels` at `dotsPerInch`; the pen, colours and font stay.
    void Resize(QSize pixels, double dotsPerInch);

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    // The whole image takes a new colour; the same colour again clears what was drawn.
    void SetBackColor(PackedColor color) override;

    void SetFont(const FontSpec& font) override;

    void DrawText(const QString& text, LineEnd end) override;
    double TextWidth(const QString& text) const override;
    // Fills with BackColor only what was drawn since the image was last all background.
    void Clear() override;

    // One line of the current font, twips.
    double LineHeight() const;
    double TwipsPerPixel() const { return twipsPerPixel_; }

    // Ends the drawing in progress first: the image is complete when read.
    const QImage& Image() const;
    // The pixels changed since the last TakeDirtyArea, as one rectangle; empty when none.
    const QRect& DirtyArea() const { return dirty_; }
    QRect TakeDirtyArea();

private:
    // A text in the current font, measured, shaped and rasterised once and drawn many times.
    struct ShapedText {
        qreal Advance = 0;  // pixels
        // Every pixel drawing the text may change, relative to the pen.
        QRect Box;
        // Glyphs whose every pixel takes the pen colour (all but colour bitmaps): their pixels,
        // relative to the pen, are set directly.
        bool Solid = true;
        QList<PixelSpan> Spans;
        // Other glyphs, drawn by the painter; positions relative to the baseline at the pen.
        QList<QGlyphRun> Runs;
    };

    const ShapedText& Shaped(const QString& text) const;
    void SetDotsPerInch(double dotsPerInch);
    void BuildFont();
    // The painter kept open across clears and colour glyphs, begun when first needed.
    QPainter& Painter();
    void EndPainting() const;
    void FillWhole();
    void FillBackground();
    // Sets the pixels of `spans` placed at `pen` to `colour`, within the image.
    void FillSpans(const QList<PixelSpan>& spans, QPoint pen, QRgb colour);

    QImage image_;
    double twipsPerPixel_;
    QFont qtFont_;
    QFontMetricsF metrics_;
    QFontMetrics pixelMetrics_;  // whole pixels, for placing and bounding glyphs
    // Keyed by the text; emptied when the font or the DPI changes, or when it grows too large.
    mutable QHash<QString, ShapedText> shaped_;
    mutable qsizetype shapedSpans_ = 0;
    mutable QPainter painter_;
    QRect dirty_;
    // The image is all `filledColor_` outside `drawn_`.
    PackedColor filledColor_;
    QRect drawn_;
};

}  // namespace zeto
