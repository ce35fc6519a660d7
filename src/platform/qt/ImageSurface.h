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
#include <array>
#include <optional>

#include "platform/PenSurface.h"
#include "platform/qt/SurfaceFont.h"

namespace zeto {

// A run of pixels in one row; `Right` is past the last pixel.
struct PixelSpan {
    int Y = 0;
    int Left = 0;
    int Right = 0;
};

// The resolution a surface is made at before its widget knows its screen.
inline constexpr double kStartDotsPerInch = 96;

class ImageSurface : public PenSurface {
public:
    // `pixels` is the image size, `dotsPerInch` the logical DPI that converts twips to pixels.
    ImageSurface(QSize pixels, double dotsPerInch);

    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    // A new blank image of `pixels` at `dotsPerInch`, of its own; the pen, colours and font stay.
    void Resize(QSize pixels, double dotsPerInch);
    // The same for a miniature: lengths in twips, texts' widths and line heights are those of a
    // surface of `layoutPixels` at `layoutDotsPerInch`, so everything lands in the same places
    // as there, drawn smaller at `dotsPerInch`.
    void Resize(QSize pixels, double dotsPerInch, QSize layoutPixels, double layoutDotsPerInch);

    // Whether `target` can take the drawing: an image of 32-bit RGB pixels of this surface's
    // size.
    bool CanDrawInto(const QImage& target) const;
    // Draws into the pixels of `target` from now on, which CanDrawInto accepts: the memory a
    // window is shown from, so the picture is not held twice. The surface keeps a view of the
    // pixels of its own, as `target` may be a passing view of them (a backing store at a device
    // pixel ratio other than 1 hands out a new one for every paint). Coming from its own image,
    // the surface copies the picture over and lets its own image go; from other pixels, it takes
    // `target` as holding the same picture already.
    void DrawInto(QImage& target);
    // Back to an image of its own, holding the picture, before the target's pixels go away.
    void DrawOnOwnImage();
    // Whether `device` is an image of the pixels the surface draws into.
    bool DrawsInto(const QPaintDevice* device) const;
    // Ends the drawing in progress, so the target may be handed back.
    void FinishDrawing() const { EndPainting(); }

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
    double LineHeight() const override { return Measured().LineHeight; }
    // Of the image; a miniature's are larger than its layout's.
    double TwipsPerPixel() const { return twipsPerPixel_; }
    QSize LayoutPixels() const { return layoutPixels_; }
    double LayoutDotsPerInch() const { return kTwipsPerInch / layoutTwipsPerPixel_; }

    // Ends the drawing in progress first: the image is complete when read. A surface on an image
    // of its own makes that image only when it is first drawn on or read.
    const QImage& Image() const;
    // The image's size, without making it.
    QSize PixelSize() const { return pixels_; }
    // Whether the picture is all BackColor and its image not made yet: a view shows the colour.
    bool Blank() const { return image_ == &own_ && own_.isNull(); }
    // The pixels changed since the last TakeDirtyArea, as one rectangle; empty when none.
    const QRect& DirtyArea() const { return dirty_; }
    QRect TakeDirtyArea();

private:
    // A text in the current font, measured, shaped and rasterised once and drawn many times.
    struct ShapedText {
        qreal Advance = 0;         // pixels
        double LayoutAdvance = 0;  // twips, in the layout's font
        // Every pixel drawing the text may change, relative to the pen.
        QRect Box;
        // Glyphs whose every pixel takes the pen colour (all but colour bitmaps): their pixels,
        // relative to the pen, are set directly.
        bool Solid = true;
        QList<PixelSpan> Spans;
        // Other glyphs, drawn by the painter; positions relative to the baseline at the pen.
        QList<QGlyphRun> Runs;
    };

    // What every glyph needs of the current font.
    struct FontMeasures {
        double LineHeight = 0;  // twips, in the layout's font
        int Ascent = 0;         // whole pixels
    };

    const FontMeasures& Measured() const;
    const ShapedText& Shaped(const QString& text) const;
    ShapedText Shape(const QString& text) const;
    void SetDotsPerInch(double dotsPerInch) const;
    QRect Bounds() const { return QRect(QPoint(0, 0), pixels_); }
    // The image drawn into, made first when it is a blank one of the surface's own.
    QImage& Pixels() const;
    void BuildFont();
    // The painter kept open across colour glyphs, begun when first needed.
    QPainter& Painter();
    // Ends the painter and fills what a clear left to fill: the pixels are then complete.
    void EndPainting() const;
    void FillWhole();
    void FillBackground();
    // Sets the pixels of `box` to `colour`, within the image, row by row as glyphs are filled.
    void FillBox(const QRect& box, QRgb colour) const;
    // Fills what a clear left to fill.
    void FillPendingClear() const;
    // Sets the pixels of `spans` placed at `pen` to `colour`, within the image.
    void FillSpans(const QList<PixelSpan>& spans, QPoint pen, QRgb colour);

    QSize pixels_;
    // Made when first needed.
    mutable QImage own_;
    // The pixels of the target it was handed, not owned.
    QImage target_;
    // Where drawing goes: `own_` or `target_`.
    QImage* image_ = &own_;
    double twipsPerPixel_;
    double layoutTwipsPerPixel_;
    QSize layoutPixels_;
    QFont qtFont_;
    QFontMetricsF metrics_;
    QFontMetrics pixelMetrics_;  // whole pixels, for placing and bounding glyphs
    // The font as the layout's surface measures it: widths and line heights in twips.
    QFontMetricsF layoutMetrics_;
    // Measured once per font and DPI, when first needed: Qt's metrics take a lock on the font
    // engine at every call.
    mutable std::optional<FontMeasures> measured_;
    // Keyed by the text; emptied when the font or the DPI changes, or when it grows too large.
    mutable QHash<QString, ShapedText> shaped_;
    mutable qsizetype shapedSpans_ = 0;
    // Texts of one ASCII character, by its code; emptied with the font.
    mutable std::array<std::optional<ShapedText>, 128> shapedAscii_;
    mutable QPainter painter_;
    QRect dirty_;
    // The image is all `filledColor_` outside `drawn_`, once `pendingClear_` is filled.
    PackedColor filledColor_;
    QRect drawn_;
    mutable QRect pendingClear_;
};

}  // namespace zeto
