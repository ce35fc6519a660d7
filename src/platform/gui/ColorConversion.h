// Packed colours to and from QColor, for the windows and dialogs.
#pragma once

#include <QColor>

#include "platform/PackedColor.h"

namespace zeto {

inline QColor ToQColor(PackedColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The opaque pixel of `color`, as QColor::rgb() gives it, without making a QColor.
constexpr QRgb ToRgb(PackedColor color) {
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

inline PackedColor ToPackedColor(const QColor& color) {
    return PackRGB(color.red(), color.green(), color.blue());
}

}  // namespace zeto
