// The physical limit of drawing a recorded glyph stream: each distinct text rendered once as a
// mask, then every glyph a fill of its mask's pixels in its colour, straight into the image.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <deque>
#include <vector>

#include "DrawingRecorder.h"

namespace zeto {

class MaskCopy {
public:
    // Renders a mask for every distinct text of `drawn` in `font` at `dotsPerInch`, placed and
    // rasterised as the image surface draws it.
    MaskCopy(const std::vector<DrawingRecorder::Drawing>& drawn, const FontSpec& font,
             double dotsPerInch);

    // Draws the stream into `image` (RGB32, the surface's size). A clear refills only what the
    // glyphs drawn since the one before touched: their mask pixels, or their common box when that
    // is fewer pixels; none unless `withClears`.
    void Draw(QImage& image, bool withClears = true) const;

private:
    // A horizontal run of glyph pixels, relative to the pen.
    struct Run {
        int dx;
        int dy;
        int length;
    };
    struct Mask {
        std::vector<Run> runs;
        QRect box;  // relative to the pen
        long long pixels = 0;
    };
    struct Step {
        const Mask* mask;  // null for a clear
        QPoint pen;
        QRgb color;
    };

    // Fills `step`'s mask pixels inside `image` with `color`.
    static void FillMask(QImage& image, const Step& step, QRgb color);

    std::deque<Mask> masks_;
    std::vector<Step> steps_;
};

}  // namespace zeto
