// The physical limit of drawing a recorded glyph stream: each distinct text rendered once as a
// mask, then every glyph a fill of its mask's pixels in its colour, straight into the image.
#include "MaskCopy.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cstddef>
#include <cwchar>

#include "platform/gui/ColorConversion.h"
#include "platform/qt/ImageSurface.h"

namespace zeto {

namespace {

constexpr QRgb kMaskInk = 0xFFFFFFFF;

// Fills the part of `box` inside `image` with `color`.
void FillBox(QImage& image, QRect box, QRgb color) {
    box &= image.rect();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        std::wmemset(reinterpret_cast<wchar_t*>(bits + y * stride) + box.left(),
                     static_cast<wchar_t>(color), static_cast<std::size_t>(box.width()));
    }
}

}  // namespace

MaskCopy::MaskCopy(const std::vector<DrawingRecorder::Drawing>& drawn, const FontSpec& font,
                   double dotsPerInch) {
    const QFont qtFont = SurfaceFont(font, dotsPerInch);
    const QFontMetrics pixelMetrics(qtFont);
    const QFontMetricsF metrics(qtFont);
    const double twipsPerPixel = kTwipsPerInch / dotsPerInch;
    QHash<QString, const Mask*> byText;
    for (const DrawingRecorder::Drawing& drawing : drawn) {
        if (drawing.clears) {
            steps_.push_back(Step{nullptr, QPoint(), ToQColor(drawing.color).rgb()});
            continue;
        }
        if (drawing.text.isEmpty()) {
            continue;
        }
        const Mask*& mask = byText[drawing.text];
        if (mask == nullptr) {
            // Wide enough for any overhang: the glyphs' bounds, the advance box and a margin.
            const QRect area =
                (pixelMetrics.boundingRect(drawing.text).translated(0, pixelMetrics.ascent()) |
                 QRect(0, 0, qCeil(metrics.horizontalAdvance(drawing.text)), pixelMetrics.height()))
                    .adjusted(-pixelMetrics.height(), -pixelMetrics.height(), pixelMetrics.height(),
                              pixelMetrics.height());
            QImage ink(area.size(), QImage::Format_RGB32);
            ink.fill(Qt::black);
            {
                QPainter painter(&ink);
                painter.setFont(qtFont);
                painter.setPen(Qt::white);
                painter.drawText(QPoint(-area.left(), pixelMetrics.ascent() - area.top()),
                                 drawing.text);
            }
            Mask& made = masks_.emplace_back();
            for (int y = 0; y < ink.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
                for (int x = 0; x < ink.width();) {
                    if (row[x] != kMaskInk) {
                        ++x;
                        continue;
                    }
                    const int start = x;
                    while (x < ink.width() && row[x] == kMaskInk) {
                        ++x;
                    }
                    made.runs.push_back(Run{area.left() + start, area.top() + y, x - start});
                    made.box |= QRect(area.left() + start, area.top() + y, x - start, 1);
                    made.pixels += x - start;
                }
            }
            mask = &made;
        }
        // The pen snaps to whole pixels as on the surface.
        steps_.push_back(
            Step{mask, QPoint(qRound(drawing.x / twipsPerPixel), qRound(drawing.y / twipsPerPixel)),
                 ToQColor(drawing.color).rgb()});
    }
}

void MaskCopy::FillMask(QImage& image, const Step& step, QRgb color) {
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Out-of-line calls, too dear for every run.
    const int width = image.width();
    const int height = image.height();
    for (const Run& run : step.mask->runs) {
        const int y = step.pen.y() + run.dy;
        const int left = std::max(0, step.pen.x() + run.dx);
        const int right = std::min(width, step.pen.x() + run.dx + run.length);
        if (y < 0 || y >= height || left >= right) {
            continue;
        }
        std::wmemset(reinterpret_cast<wchar_t*>(bits + y * stride) + left,
                     static_cast<wchar_t>(color), static_cast<std::size_t>(right - left));
    }
}

void MaskCopy::Draw(QImage& image, bool withClears) const {
    QRect drawnSinceClear;
    long long pixelsSinceClear = 0;
    std::size_t firstSinceClear = 0;
    for (std::size_t index = 0; index < steps_.size(); ++index) {
        const Step& step = steps_[index];
        if (step.mask != nullptr) {
            FillMask(image, step, step.color);
            drawnSinceClear |= step.mask->box.translated(step.pen);
            pixelsSinceClear += step.mask->pixels;
            continue;
        }
        if (withClears) {
            const QRect box = drawnSinceClear & image.rect();
            if (pixelsSinceClear < static_cast<long long>(box.width()) * box.height()) {
                for (std::size_t drawn = firstSinceClear; drawn < index; ++drawn) {
                    if (steps_[drawn].mask != nullptr) {
                        FillMask(image, steps_[drawn], step.color);
                    }
                }
            } else {
                FillBox(image, box, step.color);
            }
        }
        drawnSinceClear = QRect();
        pixelsSinceClear = 0;
        firstSinceClear = index + 1;
    }
}

}  // namespace zeto
