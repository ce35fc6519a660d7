// Opens the settings window; returns when the program should end.
#pragma once

#include "app/Program.h"

namespace zeto {

struct AppState;

// Until the window closes, or a termination signal closes it as the user would (the list is
// written, records not saved stay as they are on disk).
ProgramEnd RunSettingsWindow(AppState& state);

}  // namespace zeto
