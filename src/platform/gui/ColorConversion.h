// Packed colours to and from QColor, for the windows and dialogs.
#pragma once

#include <QColor>

#include "platform/PackedColor.h"

namespace zeto {

inline QColor ToQColor(PackedColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

inline PackedColor ToPackedColor(const QColor& color) {
    return PackRGB(color.red(), color.green(), color.blue());
}

}  // namespace zeto
