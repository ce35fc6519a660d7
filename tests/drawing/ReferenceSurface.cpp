// The plain way of drawing into an image: a painter and a text shaping per glyph, whole fills.
#include "ReferenceSurface.h"

#include <QPainter>
#include <algorithm>

#include "platform/DefaultFace.h"
#include "platform/gui/ColorConversion.h"
#include "platform/qt/ImageSurface.h"

namespace zeto::test {

namespace {

// The starting font is handed both to the base surface and, through SurfaceFont, to qtFont_, so
// the metrics used by LineHeight and TextWidth match it before any SetFont call.
const FontSpec kStartFont{kDefaultFaceName, 9, false, false};

}  // namespace

ReferenceSurface::ReferenceSurface(QSize pixels, double dotsPerInch)
    : PenSurface(0x000000, 0xFFFFFF, kStartFont),
      image_(pixels, QImage::Format_RGB32),
      twipsPerPixel_(kTwipsPerInch / dotsPerInch),
      qtFont_(SurfaceFont(kStartFont, dotsPerInch)),
      metrics_(qtFont_),
      pixelMetrics_(qtFont_) {
    // Qt stores resolution as whole dots per metre, so the DPI is divided by 0.0254 metres per
    // inch and rounded, for example 96 dpi gives 3779.53, stored as 3780.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    // A new QImage's pixels are uninitialised, so the whole image takes the back colour before
    // anything is drawn.
    image_.fill(ToQColor(backColor_));
}

double ReferenceSurface::ScaleWidth() const {
    return image_.width() * twipsPerPixel_;
}

double ReferenceSurface::ScaleHeight() const {
    return image_.height() * twipsPerPixel_;
}

void ReferenceSurface::SetBackColor(PackedColor color) {
    backColor_ = color;
    image_.fill(ToQColor(backColor_));
}

void ReferenceSurface::SetFont(const FontSpec& font) {
    font_ = font;
    // The DPI is not kept, so it is recovered from twipsPerPixel_; both metrics are rebuilt with
    // the font, or text widths and line heights would follow the old one.
    qtFont_ = SurfaceFont(font, kTwipsPerInch / twipsPerPixel_);
    metrics_ = QFontMetricsF(qtFont_);
    pixelMetrics_ = QFontMetrics(qtFont_);
}

void ReferenceSurface::DrawText(const QString& text, LineEnd end) {
    qreal advance = 0;
    if (!text.isEmpty()) {
        const QPoint pen(qRound(x_ / twipsPerPixel_), qRound(y_ / twipsPerPixel_));
        QPainter painter(&image_);
        painter.setFont(qtFont_);
        painter.setPen(ToQColor(foreColor_));
        // QPainter::drawText places the baseline at the point, so the ascent is added to put the
        // top of the text at the pen.
        painter.drawText(pen + QPoint(0, pixelMetrics_.ascent()), text);
        advance = metrics_.horizontalAdvance(text);
    }
    // Advance runs for empty text too, with zero width, so the line end and line height still
    // reach the base.
    Advance(advance * twipsPerPixel_, end, LineHeight());
}

double ReferenceSurface::LineHeight() const {
    return metrics_.lineSpacing() * twipsPerPixel_;
}

double ReferenceSurface::TextWidth(const QString& text) const {
    return metrics_.horizontalAdvance(text) * twipsPerPixel_;
}

void ReferenceSurface::Clear() {
    image_.fill(ToQColor(backColor_));
    Home();
}

}  // namespace zeto::test
