// Erasing behind the grid display: by rows lagging behind it, or by fading.
#pragma once

#include "saver/RunState.h"

namespace zeto {

// The fade trail reaches this many times FadeSpeed positions back from the one shown.
inline constexpr long long kFadeTrailFactor = 3;

// The erase step after the character at text position `index` (from 1) has been shown.
void EraseBehind(SaverRun& saver, long long index);

// Removes the character at `index` at the erase pen by drawing it in the background colour.
void EraseCharacter(SaverRun& saver, long long index);

// One fade step after position `index` was shown: the character at the trail's end vanishes,
// some of the ones after it are repainted fainter.
void FadeStep(SaverRun& saver, long long index);

}  // namespace zeto
