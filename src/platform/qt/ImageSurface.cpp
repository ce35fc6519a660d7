// A drawing surface that draws into a QImage; lengths in twips, glyphs without anti-aliasing.
#include "platform/qt/ImageSurface.h"
#include "platform/DefaultFace.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "platform/gui/ColorConversion.h"

namespace zeto {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kInchesPerMeter = 1 / 0.0254;
// Far more distinct characters than a grid shows; a text of all of Unicode still stays bounded.
constexpr qsizetype kMaxShapedTexts = 4096;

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

// `text` shaped in `font` on one left-to-right line, as QPainter::drawText shapes it, with the
// glyph positions moved so the baseline starts at 0, 0.
QList<QGlyphRun> BaselineGlyphRuns(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF lineBaseline(0, line.ascent());
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            position -= lineBaseline;
        }
        run.setPositions(positions);
    }
    return runs;
}

// The area holding a pixel with any coverage in `image`, empty when there is none.
QRect CoveredArea(const QImage& image) {
    int left = image.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels that drawing `runs` at the baseline 0, 0 changes, found by drawing them around the
// `expected` area: the font's boxes leave out the bold and the slant made up for faces that have
// no bold or italic style.
QRect DrawnArea(const QList<QGlyphRun>& runs, const QRect& expected, int margin) {
    constexpr int kTries = 4;
    QRect area;
    for (int tries = 0; tries < kTries; ++tries, margin *= 2) {
        area = expected.adjusted(-margin, -margin, margin, margin);
        QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        {
            QPainter painter(&scratch);
            painter.setPen(Qt::black);
            for (const QGlyphRun& run : runs) {
                painter.drawGlyphRun(-area.topLeft(), run);
            }
        }
        const QRect covered = CoveredArea(scratch);
        // Glyphs that reach the scratch image's edge may go further: look again, wider.
        if (covered.isEmpty() || scratch.rect().adjusted(1, 1, -1, -1).contains(covered)) {
            return covered.translated(area.topLeft());
        }
    }
    return area;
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
      pixelMetrics_(qtFont_),
      filledColor_(kStartBackColor) {
    SetDotsPerInch(dotsPerInch);
    FillWhole();
}

void ImageSurface::Resize(QSize pixels, double dotsPerInch) {
    EndPainting();
    image_ = QImage(pixels, QImage::Format_RGB32);
    twipsPerPixel_ = kTwipsPerInch / dotsPerInch;
    SetDotsPerInch(dotsPerInch);
    BuildFont();
    FillWhole();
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
    FillBackground();
}

void ImageSurface::SetFont(const FontSpec& font) {
    // A cycle sets its record's font, mostly the same one again.
    if (font == font_) {
        return;
    }
    font_ = font;
    BuildFont();
}

void ImageSurface::BuildFont() {
    EndPainting();
    qtFont_ = ToQFont(font_, kTwipsPerInch / twipsPerPixel_);
    metrics_ = QFontMetricsF(qtFont_);
    pixelMetrics_ = QFontMetrics(qtFont_);
    shaped_.clear();
}

const ImageSurface::ShapedText& ImageSurface::Shaped(const QString& text) const {
    const auto found = shaped_.constFind(text);
    if (found != shaped_.cend()) {
        return *found;
    }
    if (shaped_.size() >= kMaxShapedTexts) {
        shaped_.clear();
    }
    ShapedText shaped;
    shaped.Advance = metrics_.horizontalAdvance(text);
    shaped.Runs = BaselineGlyphRuns(text, qtFont_);
    // Glyphs may reach past the advance box (italics, overhangs); the bounding rectangle of the
    // glyphs covers that, the box covers the rest. Relative to the baseline.
    const QRect box(QPoint(0, -pixelMetrics_.ascent()),
                    QSize(qCeil(shaped.Advance), pixelMetrics_.height()));
    const QRect expected = pixelMetrics_.boundingRect(text) | box;
    shaped.Box = (DrawnArea(shaped.Runs, expected, std::max(8, qtFont_.pixelSize() / 4)) | expected)
                     .translated(0, pixelMetrics_.ascent())
                     .adjusted(-1, -1, 1, 1);
    return *shaped_.insert(text, std::move(shaped));
}

void ImageSurface::DrawText(const QString& text, LineEnd end) {
    qreal advance = 0;
    if (!text.isEmpty()) {
        const ShapedText& shaped = Shaped(text);
        // The pen snaps to whole pixels so the same pen always gives the same glyph pixels.
        const QPoint pen(qRound(x_ / twipsPerPixel_), qRound(y_ / twipsPerPixel_));
        const QPointF baseline = pen + QPoint(0, pixelMetrics_.ascent());
        QPainter& painter = Painter();
        painter.setPen(ToQColor(foreColor_));
        for (const QGlyphRun& run : shaped.Runs) {
            painter.drawGlyphRun(baseline, run);
        }
        advance = shaped.Advance;
        const QRect changed = shaped.Box.translated(pen).intersected(image_.rect());
        dirty_ |= changed;
        drawn_ |= changed;
    }
    Advance(advance * twipsPerPixel_, end, LineHeight());
}

double ImageSurface::TextWidth(const QString& text) const {
    return text.isEmpty() ? 0 : Shaped(text).Advance * twipsPerPixel_;
}

double ImageSurface::LineHeight() const {
    return metrics_.lineSpacing() * twipsPerPixel_;
}

void ImageSurface::Clear() {
    FillBackground();
    Home();
}

const QImage& ImageSurface::Image() const {
    EndPainting();
    return image_;
}

QRect ImageSurface::TakeDirtyArea() {
    return std::exchange(dirty_, QRect());
}

QPainter& ImageSurface::Painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
    }
    return painter_;
}

void ImageSurface::EndPainting() const {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void ImageSurface::FillWhole() {
    EndPainting();
    image_.fill(ToQColor(backColor_));
    filledColor_ = backColor_;
    drawn_ = QRect();
    dirty_ = image_.rect();
}

void ImageSurface::FillBackground() {
    if (backColor_ != filledColor_) {
        FillWhole();
        return;
    }
    // The rest of the image is still the background: only what was drawn needs it again.
    if (!drawn_.isEmpty()) {
        Painter().fillRect(drawn_, ToQColor(backColor_));
        dirty_ |= drawn_;
        drawn_ = QRect();
    }
}

}  // namespace zeto
