// The texts of the settings window's list: file names and the modified mark.
#pragma once

#include <QString>

#include "settings/DisplaySetting.h"

namespace zeto {

// Appended to a list item while its record has unsaved changes.
QString ModifiedMark();

// The part of `path` after its last separator; empty when it has none.
QString FileNameOf(const QString& path);

// "初期設定" for a record never saved, otherwise the name of its settings file.
QString ListItemText(const DisplaySetting& record);

}  // namespace zeto
