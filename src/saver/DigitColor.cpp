#include "saver/DigitColor.h"

#include "settings/PackedColors.h"

namespace zeto {

PackedColor DigitColor(const std::array<PackedColor, 20>& palette, std::size_t first,
                       const QString& character) {
    if (character.size() == 1 && character[0] >= QLatin1Char('0') &&
        character[0] <= QLatin1Char('9')) {
        return palette[first + static_cast<std::size_t>(character[0].unicode() - u'0')];
    }
    return PackRGB(255, 255, 255);
}

}  // namespace zeto
