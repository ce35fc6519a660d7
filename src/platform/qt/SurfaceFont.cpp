// The saver's font: whole pixels, one colour per glyph pixel.
#include "platform/qt/SurfaceFont.h"

#include <algorithm>

namespace zeto {

namespace {

constexpr double kPointsPerInch = 72;

}  // namespace

QFont SurfaceFont(const QString& face, double points, bool bold, bool italic, double dotsPerInch) {
    QFont font(face);
    font.setPixelSize(std::max(1, qRound(points * dotsPerInch / kPointsPerInch)));
    font.setBold(bold);
    font.setItalic(italic);
    // Without anti-aliasing every glyph pixel is the pen colour, so redrawing in the
    // background colour erases it exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace zeto
