// A gradient between two colours.
#include "settings/Gradient.h"

#include "settings/PackedColors.h"

namespace zeto {

// Each channel goes through StepChannel on its own; q = 0 gives `from` and q = n gives `to`.
PackedColor GradientColor(const RGBTriple& from, const RGBTriple& to, long long q, long long n) {
    return PackRGB(StepChannel(from.Red, to.Red, q, n), StepChannel(from.Green, to.Green, q, n),
                   StepChannel(from.Blue, to.Blue, q, n));
}

}  // namespace zeto
