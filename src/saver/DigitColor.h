// The digit colours shared by both displays.
#pragma once

#include <QString>
#include <array>

#include "platform/PackedColor.h"

namespace zeto {

// The colour of `character` from the ten palette entries starting at `first`: its digit's
// colour for "0" to "9", white for anything else, a full-width digit included.
PackedColor DigitColor(const std::array<PackedColor, 20>& palette, std::size_t first,
                       const QString& character);

}  // namespace zeto
