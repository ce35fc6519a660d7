// Settings files: one display setting per file, 35 lines of text.
#pragma once

#include <QString>

#include "platform/Outcome.h"
#include "settings/AppState.h"

namespace zeto {

// Writes `record` to `path`, replacing the file atomically, in the encoding the record was read
// in when every character fits (UTF-8 otherwise). Fails, with a message naming the file and the
// cause, when the file cannot be written (a full disk included) or a text field holds a double
// quote, which the format cannot store; the file on disk is then left as it was.
Outcome WriteSettingsFile(const DisplaySetting& record, const QString& path);

// True when a record of the list was read from or saved to exactly `path` (letter case counts).
bool IsListed(const AppState& state, const QString& path);

// Fills `record` from the file named by its FilePath. Only a regular file is opened; one over a
// megabyte is not a settings file. A failure means the record is not one to keep (not a settings
// file, unreadable). A file that ends early or holds a bad number is read in part: the record
// keeps what was read, fields after the bad one keep the values they had, and the reason says so.
Outcome ReadSettingsFile(DisplaySetting& record);

}  // namespace zeto
