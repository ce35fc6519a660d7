// What a step of the run returns, and how long one step may go on drawing.
#pragma once

#include <optional>

#include "saver/RunState.h"

namespace zeto {

// Milliseconds until the next step is due; nothing once the part that stepped has finished.
using StepDelay = std::optional<int>;

// Characters due at once (an interval of 0) are drawn in one step for this long, then the run
// hands back to the event loop, so input is still handled within one display refresh.
inline constexpr long long kStepBudgetMilliseconds = 4;

// Reading the clock costs about as much as drawing a small glyph: a step looks at it once every
// this many characters.
inline constexpr int kCharactersPerClockReading = 16;

// The step begun at StepStarted may draw another character that is due now.
bool StepTimeLeft(SaverRun& saver);

// The record's interval after a character: how long until the next step, or nothing when the
// next character is due now and this step may still draw it.
StepDelay IntervalAfterCharacter(SaverRun& saver);

}  // namespace zeto
