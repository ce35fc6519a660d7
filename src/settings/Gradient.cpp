// A gradient between two colours.
#include "settings/Gradient.h"

#include <cmath>

#include "settings/PackedColors.h"

namespace zeto {

int StepChannel(int from, int to, long long q, long long n) {
    const long long product = static_cast<long long>(to - from) * q;
    return static_cast<int>(
        std::floor(from + static_cast<double>(product) / static_cast<double>(n)));
}

PackedColor GradientColor(const RGBTriple& from, const RGBTriple& to, long long q, long long n) {
    return PackRGB(StepChannel(from.Red, to.Red, q, n), StepChannel(from.Green, to.Green, q, n),
                   StepChannel(from.Blue, to.Blue, q, n));
}

}  // namespace zeto
