// Whether the settings window shows its preview: a section of the configuration file of its own.
#pragma once

#include <QString>

#include "platform/Outcome.h"

namespace zeto {

// Shown unless the file says otherwise.
bool ReadPreviewShown(const QString& configurationFile);

// Writes the choice, keeping the rest of the configuration file, in one atomic replace. Fails,
// with the reason, when the file cannot be read whole or replaced; it is then as it was.
Outcome WritePreviewShown(const QString& configurationFile, bool shown);

}  // namespace zeto
