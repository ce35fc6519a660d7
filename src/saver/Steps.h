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

// The step begun at StepStarted may draw another character that is due now.
inline bool StepTimeLeft(const SaverRun& saver) {
    return saver.Services.Milliseconds() - saver.Run.StepStarted < kStepBudgetMilliseconds;
}

}  // namespace zeto
