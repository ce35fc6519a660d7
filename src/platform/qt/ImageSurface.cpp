// A drawing surface that draws into a QImage; lengths in twips, glyphs without anti-aliasing.
#include "platform/qt/ImageSurface.h"
#include "platform/DefaultFace.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <cwchar>
#include <utility>

#include "platform/gui/ColorConversion.h"

namespace zeto {

namespace {

static_assert(sizeof(wchar_t) == sizeof(QRgb), "pixels are filled as wide characters");

constexpr double kInchesPerMeter = 1 / 0.0254;
// Far more distinct characters than a grid shows; a text of all of Unicode still stays bounded.
constexpr qsizetype kMaxShapedTexts = 4096;
// About 12 MB of glyph rows, some hundred 300-point kanji at device pixel ratio 2.
constexpr qsizetype kMaxShapedSpans = 1 << 20;
// 16 MB: the scratch image for a 300-point glyph at device pixel ratio 2 is well within it.
constexpr qint64 kMaxScratchPixels = 1 << 22;
// Where a text too large to draw into a scratch image may change pixels: anywhere.
const QRect kEverywhere(QPoint(-(1 << 24), -(1 << 24)), QPoint(1 << 24, 1 << 24));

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

// What drawing glyphs changes: the area and, when every changed pixel takes the pen colour, the
// changed pixels as rows.
struct Coverage {
    QRect Area;
    bool Solid = true;
    QList<PixelSpan> Spans;
};

// The pixels `image` has any coverage in, `image` having been transparent and drawn in opaque
// black.
Coverage CoverageOf(const QImage& image) {
    Coverage coverage;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            for (; x < image.width() && qAlpha(line[x]) != 0; ++x) {
                coverage.Solid = coverage.Solid && line[x] == qRgb(0, 0, 0);
            }
            coverage.Spans.push_back({y, left, x});
            coverage.Area |= QRect(left, y, x - left, 1);
        }
    }
    if (!coverage.Solid) {
        coverage.Spans.clear();
    }
    return coverage;
}

// What drawing `runs` at the baseline 0, 0 changes, found by drawing them around the `expected`
// area: the font's boxes leave out the bold and the slant made up for faces that have no bold or
// italic style. Glyphs too large for a scratch image are drawn by the painter and may change any
// pixel.
Coverage DrawnCoverage(const QList<QGlyphRun>& runs, const QRect& expected, int margin) {
    constexpr int kTries = 4;
    QRect area;
    for (int tries = 0; tries < kTries; ++tries, margin *= 2) {
        area = expected.adjusted(-margin, -margin, margin, margin);
        if (static_cast<qint64>(area.width()) * area.height() > kMaxScratchPixels) {
            break;
        }
        QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        {
            QPainter painter(&scratch);
            painter.setPen(Qt::black);
            for (const QGlyphRun& run : runs) {
                painter.drawGlyphRun(-area.topLeft(), run);
            }
        }
        Coverage coverage = CoverageOf(scratch);
        // Glyphs that reach the scratch image's edge may go further: look again, wider.
        if (coverage.Area.isEmpty() ||
            scratch.rect().adjusted(1, 1, -1, -1).contains(coverage.Area)) {
            coverage.Area.translate(area.topLeft());
            for (PixelSpan& span : coverage.Spans) {
                span.Y += area.top();
                span.Left += area.left();
                span.Right += area.left();
            }
            return coverage;
        }
    }
    return {kEverywhere, false, {}};
}

// `box` within an image of `size`; null when nothing of it is. Qt's own rectangle operations are
// calls out of line, too dear for every glyph.
QRect Clipped(const QRect& box, QSize size) {
    const int left = std::max(box.left(), 0);
    const int top = std::max(box.top(), 0);
    const int right = std::min(box.right(), size.width() - 1);
    const int bottom = std::min(box.bottom(), size.height() - 1);
    if (left > right || top > bottom) {
        return {};
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// `into` grown to hold `box` as well.
void Unite(QRect& into, const QRect& box) {
    if (box.isNull()) {
        return;
    }
    if (into.isNull()) {
        into = box;
        return;
    }
    into.setCoords(std::min(into.left(), box.left()), std::min(into.top(), box.top()),
                   std::max(into.right(), box.right()), std::max(into.bottom(), box.bottom()));
}

// The form's start-up font; a screen saver starts dark.
const FontSpec kStartFont{kDefaultFaceName, 9, false, false};
constexpr PackedColor kStartBackColor = 0x000000;
constexpr PackedColor kStartForeColor = 0xFFFFFF;

}  // namespace

ImageSurface::ImageSurface(QSize pixels, double dotsPerInch)
    : PenSurface(kStartBackColor, kStartForeColor, kStartFont),
      pixels_(pixels),
      twipsPerPixel_(kTwipsPerInch / dotsPerInch),
      layoutTwipsPerPixel_(twipsPerPixel_),
      layoutPixels_(pixels),
      qtFont_(SurfaceFont(kStartFont, dotsPerInch)),
      metrics_(qtFont_),
      pixelMetrics_(qtFont_),
      layoutMetrics_(qtFont_),
      filledColor_(kStartBackColor) {
    SetDotsPerInch(dotsPerInch);
    FillWhole();
}

void ImageSurface::Resize(QSize pixels, double dotsPerInch) {
    Resize(pixels, dotsPerInch, pixels, dotsPerInch);
}

void ImageSurface::Resize(QSize pixels, double dotsPerInch, QSize layoutPixels,
                          double layoutDotsPerInch) {
    EndPainting();
    pixels_ = pixels;
    own_ = QImage();
    image_ = &own_;
    target_ = QImage();
    twipsPerPixel_ = kTwipsPerInch / dotsPerInch;
    layoutTwipsPerPixel_ = kTwipsPerInch / layoutDotsPerInch;
    layoutPixels_ = layoutPixels;
    SetDotsPerInch(dotsPerInch);
    BuildFont();
    FillWhole();
}

void ImageSurface::SetDotsPerInch(double dotsPerInch) const {
    const int dotsPerMeter = qRound(dotsPerInch * kInchesPerMeter);
    image_->setDotsPerMeterX(dotsPerMeter);
    image_->setDotsPerMeterY(dotsPerMeter);
}

bool ImageSurface::CanDrawInto(const QImage& target) const {
    // Glyph rows are written as 0xffRRGGBB words, which these formats read as opaque colours.
    const QImage::Format format = target.format();
    return target.size() == pixels_ &&
           (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
            format == QImage::Format_ARGB32_Premultiplied);
}

void ImageSurface::DrawInto(QImage& target) {
    if (DrawsInto(&target)) {
        return;
    }
    EndPainting();
    QImage pixels(target.bits(), target.width(), target.height(), target.bytesPerLine(),
                  target.format());
    const bool blank = Blank();
    if (image_ == &own_ && !blank) {
        const qsizetype rowBytes = qsizetype(own_.width()) * 4;
        for (int y = 0; y < own_.height(); ++y) {
            std::copy_n(own_.constScanLine(y), rowBytes, pixels.scanLine(y));
        }
    }
    own_ = QImage();
    target_ = std::move(pixels);
    image_ = &target_;
    SetDotsPerInch(kTwipsPerInch / twipsPerPixel_);
    // A picture never drawn on was never made: the target takes it whole.
    if (blank) {
        FillBox(Bounds(), ToRgb(filledColor_));
    }
}

void ImageSurface::DrawOnOwnImage() {
    if (image_ == &own_) {
        return;
    }
    EndPainting();
    // A deep copy: an image of the same format would otherwise share the target's pixels.
    own_ = target_.format() == QImage::Format_RGB32 ? target_.copy()
                                                    : target_.convertToFormat(QImage::Format_RGB32);
    image_ = &own_;
    target_ = QImage();
    SetDotsPerInch(kTwipsPerInch / twipsPerPixel_);
}

bool ImageSurface::DrawsInto(const QPaintDevice* device) const {
    return image_ == &target_ && device != nullptr && device->devType() == QInternal::Image &&
           static_cast<const QImage*>(device)->constBits() == target_.constBits();
}

double ImageSurface::ScaleWidth() const {
    return layoutPixels_.width() * layoutTwipsPerPixel_;
}

double ImageSurface::ScaleHeight() const {
    return layoutPixels_.height() * layoutTwipsPerPixel_;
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
    qtFont_ = SurfaceFont(font_, kTwipsPerInch / twipsPerPixel_);
    metrics_ = QFontMetricsF(qtFont_);
    pixelMetrics_ = QFontMetrics(qtFont_);
    layoutMetrics_ = layoutTwipsPerPixel_ == twipsPerPixel_
                         ? metrics_
                         : QFontMetricsF(SurfaceFont(font_, LayoutDotsPerInch()));
    measured_.reset();
    shaped_.clear();
    shapedSpans_ = 0;
    shapedAscii_.fill(std::nullopt);
}

const ImageSurface::FontMeasures& ImageSurface::Measured() const {
    if (!measured_) {
        measured_ = FontMeasures{layoutMetrics_.lineSpacing() * layoutTwipsPerPixel_,
                                 pixelMetrics_.ascent()};
    }
    return *measured_;
}

const ImageSurface::ShapedText& ImageSurface::Shaped(const QString& text) const {
    // Digits and other ASCII characters, most of what is drawn, skip hashing the text.
    if (text.size() == 1 && text[0].unicode() < shapedAscii_.size()) {
        std::optional<ShapedText>& slot = shapedAscii_[text[0].unicode()];
        if (!slot) {
            slot = Shape(text);
        }
        return *slot;
    }
    const auto found = shaped_.constFind(text);
    if (found != shaped_.cend()) {
        return *found;
    }
    if (shaped_.size() >= kMaxShapedTexts || shapedSpans_ >= kMaxShapedSpans) {
        shaped_.clear();
        shapedSpans_ = 0;
    }
    ShapedText shaped = Shape(text);
    shapedSpans_ += shaped.Spans.size();
    return *shaped_.insert(text, std::move(shaped));
}

ImageSurface::ShapedText ImageSurface::Shape(const QString& text) const {
    ShapedText shaped;
    shaped.Advance = metrics_.horizontalAdvance(text);
    shaped.LayoutAdvance = layoutMetrics_.horizontalAdvance(text) * layoutTwipsPerPixel_;
    shaped.Runs = BaselineGlyphRuns(text, qtFont_);
    // The advance box and every pixel the glyphs reach past it (italics, overhangs), relative to
    // the baseline.
    const int ascent = Measured().Ascent;
    const QRect box(QPoint(0, -ascent), QSize(qCeil(shaped.Advance), pixelMetrics_.height()));
    const QRect expected = pixelMetrics_.boundingRect(text) | box;
    Coverage coverage = DrawnCoverage(shaped.Runs, expected, std::max(8, qtFont_.pixelSize() / 4));
    shaped.Box = (coverage.Area | expected).translated(0, ascent).adjusted(-1, -1, 1, 1);
    shaped.Solid = coverage.Solid;
    if (shaped.Solid) {
        for (PixelSpan& span : coverage.Spans) {
            span.Y += ascent;
        }
        shaped.Spans = std::move(coverage.Spans);
        shaped.Runs.clear();
    }
    return shaped;
}

void ImageSurface::DrawText(const QString& text, LineEnd end) {
    double advance = 0;
    if (!text.isEmpty()) {
        FillPendingClear();
        const ShapedText& shaped = Shaped(text);
        // The pen snaps to whole pixels so the same pen always gives the same glyph pixels.
        const QPoint pen(qRound(x_ / twipsPerPixel_), qRound(y_ / twipsPerPixel_));
        if (shaped.Solid) {
            FillSpans(shaped.Spans, pen, ToRgb(foreColor_));
        } else {
            QPainter& painter = Painter();
            painter.setPen(ToQColor(foreColor_));
            const QPointF baseline = pen + QPoint(0, Measured().Ascent);
            for (const QGlyphRun& run : shaped.Runs) {
                painter.drawGlyphRun(baseline, run);
            }
        }
        advance = shaped.LayoutAdvance;
        const QRect changed = Clipped(shaped.Box.translated(pen), pixels_);
        Unite(dirty_, changed);
        Unite(drawn_, changed);
    }
    Advance(advance, end, LineHeight());
}

void ImageSurface::FillBox(const QRect& box, QRgb colour) const {
    const QRect inside = box & Bounds();
    if (inside.isEmpty()) {
        return;
    }
    QImage& image = Pixels();
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<wchar_t*>(bits + y * bytesPerLine);
        std::wmemset(line + inside.left(), static_cast<wchar_t>(colour),
                     static_cast<std::size_t>(inside.width()));
    }
}

void ImageSurface::FillSpans(const QList<PixelSpan>& spans, QPoint pen, QRgb colour) {
    QImage& image = Pixels();
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    // Out-of-line calls, too dear for every row of every glyph.
    const int width = image.width();
    const int height = image.height();
    for (const PixelSpan& span : spans) {
        const int y = pen.y() + span.Y;
        const int left = std::max(0, pen.x() + span.Left);
        const int right = std::min(width, pen.x() + span.Right);
        if (y < 0 || y >= height || left >= right) {
            continue;
        }
        // The C library's wide fill stores many pixels at once.
        auto* line = reinterpret_cast<wchar_t*>(bits + y * bytesPerLine);
        std::wmemset(line + left, static_cast<wchar_t>(colour),
                     static_cast<std::size_t>(right - left));
    }
}

double ImageSurface::TextWidth(const QString& text) const {
    return text.isEmpty() ? 0 : Shaped(text).LayoutAdvance;
}

void ImageSurface::Clear() {
    FillBackground();
    Home();
}

const QImage& ImageSurface::Image() const {
    EndPainting();
    return Pixels();
}

QImage& ImageSurface::Pixels() const {
    if (Blank()) {
        own_ = QImage(pixels_, QImage::Format_RGB32);
        SetDotsPerInch(kTwipsPerInch / twipsPerPixel_);
        own_.fill(ToQColor(filledColor_));
    }
    return *image_;
}

QRect ImageSurface::TakeDirtyArea() {
    return std::exchange(dirty_, QRect());
}

QPainter& ImageSurface::Painter() {
    if (!painter_.isActive()) {
        painter_.begin(&Pixels());
    }
    return painter_;
}

void ImageSurface::EndPainting() const {
    if (painter_.isActive()) {
        painter_.end();
    }
    FillPendingClear();
}

void ImageSurface::FillWhole() {
    pendingClear_ = QRect();
    // A picture not made yet is made in its colour when first needed.
    if (!Blank()) {
        FillBox(Bounds(), ToRgb(backColor_));
    }
    filledColor_ = backColor_;
    drawn_ = QRect();
    dirty_ = Bounds();
}

void ImageSurface::FillBackground() {
    if (backColor_ != filledColor_) {
        FillWhole();
        return;
    }
    // The rest of the image is still the background: only what was drawn needs it again, filled
    // when next drawn on or read, as a cycle's clear is mostly followed by a new background colour
    // that fills everything anyway.
    pendingClear_ |= drawn_;
    dirty_ |= drawn_;
    drawn_ = QRect();
}

void ImageSurface::FillPendingClear() const {
    if (!pendingClear_.isEmpty()) {
        FillBox(std::exchange(pendingClear_, QRect()), ToRgb(filledColor_));
    }
}

}  // namespace zeto
