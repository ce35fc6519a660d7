// A gradient between two colours, as the grid and the font dialog's sample show it.
#pragma once

#include <cmath>

#include "platform/PackedColor.h"
#include "settings/DisplaySetting.h"

namespace zeto {

// One channel a fraction q / n of the way from `from` to `to`, rounded down: the product is
// exact and the division floating, so a falling channel rounds down too. Inline: the fade works
// out three for every character of its trail.
inline int StepChannel(int from, int to, long long q, long long n) {
    const long long product = static_cast<long long>(to - from) * q;
    return static_cast<int>(
        std::floor(from + static_cast<double>(product) / static_cast<double>(n)));
}

// The colour a fraction q / n of the way from `from` to `to`, channel by channel.
PackedColor GradientColor(const RGBTriple& from, const RGBTriple& to, long long q, long long n);

}  // namespace zeto
