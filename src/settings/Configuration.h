// The configuration file in the settings folder: which settings files are listed, and their order.
#pragma once

#include <QString>

#include <vector>

#include "platform/Outcome.h"
#include "settings/AppState.h"

namespace zeto {

// The configuration file in the program's folder.
QString ConfigurationFile(const AppState& state);

// A key of an indexed list: "File 0", "File 1", … "Dis 4".
QString IndexedKey(const QString& word, int index);

// Rebuilds Settings and RandomOrder from the configuration file and the settings files it lists;
// falls back to one default record when none of them can be used. Returns, in list order, what the
// user should be told about listed files refused or read only in part.
[[nodiscard]] std::vector<Outcome> LoadConfiguration(AppState& state);

// Writes the list of settings files and the order option into the configuration file, keeping
// its other lines, in one atomic replace. RandomOrder in memory is left alone: a changed order
// takes effect at the next start. Fails, with the reason, when the file could not be read whole
// or replaced (it is then as it was) or a path could not be stored in it (the other values are
// still written).
Outcome SaveFileList(const AppState& state, bool randomOrderSelected);

// True only for a regular file (after symbolic links): false for an empty path, wildcards,
// folders, FIFOs, devices and anything that cannot be looked at.
bool FileExists(const QString& path);

QString WithoutTrailingNulls(const QString& text);

}  // namespace zeto
