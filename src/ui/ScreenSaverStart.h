// Opens the screen-saver window and runs its cycles until input, or the host, ends them.
#pragma once

#include "app/ModeChoice.h"
#include "app/Program.h"

namespace zeto {

struct AppState;

// Full screen on every monitor, until a key or the pointer ends the run.
ProgramEnd RunScreenSaver(AppState& state);

// Inside the window a screen-saver host hands over, until the host ends the program; one line
// on standard error and status 1 when that window does not exist.
ProgramEnd RunHostedScreenSaver(AppState& state, const HostedWindow& hosted);

}  // namespace zeto
