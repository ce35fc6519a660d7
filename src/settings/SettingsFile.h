// Settings files: one display setting per file, 35 lines of text.
#pragma once

#include <QString>

#include "platform/MessageBoxes.h"
#include "settings/AppState.h"

namespace zeto {

// Writes record `index` to its FilePath, replacing the file atomically, in the encoding it was read
// in when every character fits (UTF-8 otherwise). Returns false, with a message for the user in
// `errorMessage` when one is given (naming the file and the cause), when the file cannot be
// written (a full disk included) or a text field holds a double quote, which the format cannot
// store; the file on disk is then left as it was.
[[nodiscard]] bool WriteSettingsFile(const AppState& state, int index, QString* errorMessage);

// Fills record `index` (the last record) from the file named by its FilePath. Returns false when
// the caller must drop the record (duplicate path, not a settings file, unreadable); a file that
// ends early or holds a bad number keeps the record with what was read, after a message; fields
// after the bad one keep the values they had.
bool LoadSettingsFile(AppState& state, int index, MessageBoxes& messages);

// The same without the duplicate check: fills `record` from its FilePath. Only a regular file is
// opened; one over a megabyte is not a settings file.
bool ReadSettingsFile(DisplaySetting& record, MessageBoxes& messages);

}  // namespace zeto
