// The default display setting.
#pragma once

#include "settings/AppState.h"

namespace zeto {

// Overwrites record `index` (which must exist) with the defaults, tables included, and marks
// it modified.
void SetDefaults(AppState& state, int index);

}  // namespace zeto
