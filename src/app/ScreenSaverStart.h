// Opens the screen-saver window and runs its cycles until input, or the host, ends them.
#pragma once

#include "app/ModeChoice.h"

namespace zeto {

struct AppState;

// Full screen on every monitor, until a key or the pointer ends the run.
int RunScreenSaver(AppState& state);

// Inside the window a screen-saver host hands over, until the host ends the program.
int RunHostedScreenSaver(AppState& state, const HostedWindow& hosted);

}  // namespace zeto
