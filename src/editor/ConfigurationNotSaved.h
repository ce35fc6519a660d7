// The message for a configuration file that could not be written.
#pragma once

#include <QString>

#include "platform/MessageBoxes.h"
#include "settings/AppState.h"

namespace zeto {

// Says that `what` (the part of the configuration being saved) did not reach the file, and why.
void ShowConfigurationNotSaved(MessageBoxes& messages, const QString& what, const AppState& state,
                               const QString& reason);

}  // namespace zeto
