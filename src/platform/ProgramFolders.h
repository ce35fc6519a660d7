// Where the program finds its data and keeps its settings: portable folder or installed layout.
#pragma once

#include <QString>

namespace zeto {

// Both folders end in one "/".
struct ProgramFolders {
    // The default data text, the voices and the help documents.
    QString Data;
    // ZETO.ini, and where the settings-file dialogs start.
    QString Settings;
    bool operator==(const ProgramFolders&) const = default;
};

// `programFolder` holds the executable. When `installedData` (relative to it) holds zeto.txt the
// program is installed: data comes from there and settings go to `userConfigFolder` + "zeto/".
// Otherwise the program folder is portable and holds both. A non-empty `settingsOverride` (the
// ZETO_CONFIG_DIR environment variable) names the settings folder in either case.
ProgramFolders FindProgramFolders(const QString& programFolder, const QString& installedData,
                                  const QString& settingsOverride, const QString& userConfigFolder);

// The folders of this run: the executable's folder, the installed layout the build was made for,
// ZETO_CONFIG_DIR and the user's configuration folder ($XDG_CONFIG_HOME).
ProgramFolders ThisProgramsFolders();

}  // namespace zeto
