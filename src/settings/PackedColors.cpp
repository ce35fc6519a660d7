// A record's colour triples packed for the drawing surface and back.
#include "settings/PackedColors.h"

namespace zeto {

PackedColor PackRGB(const RGBTriple& color) {
    return PackRGB(color.Red, color.Green, color.Blue);
}

RGBTriple UnpackRGB(PackedColor color) {
    return {static_cast<std::int16_t>(RedOf(color)), static_cast<std::int16_t>(GreenOf(color)),
            static_cast<std::int16_t>(BlueOf(color))};
}

}  // namespace zeto
