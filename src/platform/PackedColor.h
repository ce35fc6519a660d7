// A colour as the drawing surface takes it: red + 256 * green + 65536 * blue.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zeto {

using PackedColor = std::uint32_t;

// Channels outside 0..255 (only from hand-edited files) are clamped into range.
constexpr PackedColor PackRGB(int red, int green, int blue) {
    const auto channel = [](int value) {
        return static_cast<PackedColor>(std::clamp(value, 0, 255));
    };
    return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

constexpr int RedOf(PackedColor color) {
    return static_cast<int>(color % 256);
}
constexpr int GreenOf(PackedColor color) {
    return static_cast<int>(color / 256 % 256);
}
constexpr int BlueOf(PackedColor color) {
    return static_cast<int>(color / 65536 % 256);
}

}  // namespace zeto
