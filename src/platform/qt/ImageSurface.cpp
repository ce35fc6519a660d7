// A drawing surface that draws into a QImage; lengths in twips, glyphs without anti-aliasing.
#include "platform/qt/ImageSurface.h"
#include "platform/DefaultFace.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "platform/gui/ColorConversion.h"

namespace zeto {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kInchesPerMeter = 1 / 0.0254;

QFont ToQFont(const FontSpec& spec, double dotsPerInch) {
    QFont font(spec.Name);
    // Whole pixels, as the glyphs are rasterised; at least one so a size of 0 still measures.
    font.setPixelSize(std::max(1, qRound(spec.Size * dotsPerInch / kPointsPerInch)));
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    // Without anti-aliasing every glyph pixel is the pen colour, so redrawing in the
    // background colour erases it exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The form's start-up font; a screen saver starts dark.
const FontSpec kStartFont{kDefaultFaceName, 9, false, false};
constexpr PackedColor kStartBackColor = 0x000000;
constexpr PackedColor kStartForeColor = 0xFFFFFF;

}  // namespace

ImageSurface::ImageSurface(QSize pixels, double dotsPerInch)
    : PenSurface(kStartBackColor, kStartForeColor, kStartFont),
      image_(pixels, QImage::Format_RGB32),
      twipsPerPixel_(kTwipsPerInch / dotsPerInch),
      qtFont_(ToQFont(kStartFont, dotsPerInch)),
      metrics_(qtFont_),
      pixelMetrics_(qtFont_) {
    SetDotsPerInch(dotsPerInch);
    Fill();
}

void ImageSurface::Resize(QSize pixels, double dotsPerInch) {
    image_ = QImage(pixels, QImage::Format_RGB32);
    twipsPerPixel_ = kTwipsPerInch / dotsPerInch;
    SetDotsPerInch(dotsPerInch);
    SetFont(font_);
    Fill();
}

void ImageSurface::SetDotsPerInch(double dotsPerInch) {
    const int dotsPerMeter = qRound(dotsPerInch * kInchesPerMeter);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
}

double ImageSurface::ScaleWidth() const {
    return image_.width() * twipsPerPixel_;
}

double ImageSurface::ScaleHeight() const {
    return image_.height() * twipsPerPixel_;
}

void ImageSurface::SetBackColor(PackedColor color) {
    backColor_ = color;
    Fill();
}

void ImageSurface::SetFont(const FontSpec& font) {
    font_ = font;
    qtFont_ = ToQFont(font, kTwipsPerInch / twipsPerPixel_);
    metrics_ = QFontMetricsF(qtFont_);
    pixelMetrics_ = QFontMetrics(qtFont_);
}

void ImageSurface::DrawText(const QString& text, LineEnd end) {
    qreal advance = 0;
    if (!text.isEmpty()) {
        // The pen snaps to whole pixels so the same pen always gives the same glyph pixels.
        const QPoint pen(qRound(x_ / twipsPerPixel_), qRound(y_ / twipsPerPixel_));
        const QPoint baseline = pen + QPoint(0, pixelMetrics_.ascent());
        {
            QPainter painter(&image_);
            painter.setFont(qtFont_);
            painter.setPen(ToQColor(foreColor_));
            painter.drawText(baseline, text);
        }
        // Measured once: every measurement shapes the text anew.
        advance = metrics_.horizontalAdvance(text);
        // Glyphs may reach past the advance box (italics, overhangs); the bounding rectangle of
        // the glyphs covers that, the box covers the rest.
        const QRect box(pen, QSize(qCeil(advance), pixelMetrics_.height()));
        dirty_ |= (pixelMetrics_.boundingRect(text).translated(baseline) | box)
                      .adjusted(-1, -1, 1, 1)
                      .intersected(image_.rect());
    }
    Advance(advance * twipsPerPixel_, end, LineHeight());
}

double ImageSurface::TextWidth(const QString& text) const {
    return metrics_.horizontalAdvance(text) * twipsPerPixel_;
}

double ImageSurface::LineHeight() const {
    return metrics_.lineSpacing() * twipsPerPixel_;
}

void ImageSurface::Clear() {
    Fill();
    Home();
}

QRect ImageSurface::TakeDirtyArea() {
    return std::exchange(dirty_, QRect());
}

void ImageSurface::Fill() {
    image_.fill(ToQColor(backColor_));
    dirty_ = image_.rect();
}

}  // namespace zeto
