// Which pixels of a smoothly scaled copy a change to the picture reaches.
#include "platform/qt/ScaledBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zeto {

namespace {

// The copy pixels [first, last) whose filter reads picture pixels [begin, end): `scale` copy
// pixels a picture pixel.
std::pair<int, int> ScaledSpan(int begin, int end, double scale) {
    const double reach = scale / 2 + 0.5;
    return {static_cast<int>(std::floor(begin * scale - reach)),
            static_cast<int>(std::ceil(end * scale + reach))};
}

}  // namespace

QRect ScaledBox(const QRect& drawn, QSize picture, const QRect& area) {
    if (drawn.isEmpty() || picture.isEmpty()) {
        return {};
    }
    const auto [left, right] = ScaledSpan(drawn.left(), drawn.left() + drawn.width(),
                                          static_cast<double>(area.width()) / picture.width());
    const auto [top, bottom] = ScaledSpan(drawn.top(), drawn.top() + drawn.height(),
                                          static_cast<double>(area.height()) / picture.height());
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).translated(area.topLeft()) &
           area;
}

}  // namespace zeto
