// A colour as the drawing surface takes it: red + 256 * green + 65536 * blue.
#pragma once

#include <cstdint>

namespace zeto {

using PackedColor = std::uint32_t;

}  // namespace zeto
