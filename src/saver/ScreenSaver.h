// The screen-saver run: the window's start, the endless cycles and the input that ends them.
#pragma once

#include "saver/RunState.h"

namespace zeto {

// Puts the window on top without a pointer, reads the sound map, shows the window and runs
// cycles until input ends the run.
void StartScreenSaver(SaverRun& saver);

// Runs cycles until the run has been asked to end.
void RunCycles(SaverRun& saver);

void HidePointer(Host& host);
void ShowPointer(Host& host);

// A key that types a character ends the run.
void OnCharacterKey(SaverRun& saver);
// Moving the pointer more than 5 twips from where it was first seen ends the run.
void OnPointerMove(SaverRun& saver, double x, double y);

}  // namespace zeto
