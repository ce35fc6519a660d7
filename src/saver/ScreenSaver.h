// The screen-saver run's start and the input that ends it; the cycles run in CycleSteps.
#pragma once

#include "saver/RunState.h"

namespace zeto {

// Puts the window on top without a pointer, reads the sound map and shows the window; the cycles
// then run in steps.
void StartScreenSaver(SaverRun& saver);

// A key that types a character ends the run.
void OnCharacterKey(SaverRun& saver);
// Moving the pointer more than 5 twips from where it was first seen ends the run.
void OnPointerMove(SaverRun& saver, double x, double y);

}  // namespace zeto
