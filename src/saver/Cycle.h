// Preparing one cycle: which record it shows, its text, font and background.
#pragma once

#include "saver/RunState.h"

namespace zeto {

// The index of the next record: in list order, or at random.
int NextRecordIndex(SaverRun& saver);

// Picks the record, opens its text, sets the font and the background (random if asked, and then
// kept in the record).
void StartCycle(SaverRun& saver);

}  // namespace zeto
