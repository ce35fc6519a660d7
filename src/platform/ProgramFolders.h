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

// Whether this program is installed: the installed layout the build was made for holds zeto.txt
// beside the executable's folder.
bool ThisProgramIsInstalled();

// The user's configuration folder: `xdgConfigHome` ($XDG_CONFIG_HOME) when it is an absolute path,
// else `home` + "/.config", as the XDG rules have it.
QString UserConfigFolder(const QString& xdgConfigHome, const QString& home);

// The folders of this run: the executable's folder, the installed layout the build was made for,
// ZETO_CONFIG_DIR and the user's configuration folder.
ProgramFolders ThisProgramsFolders();

// Makes `folder` and any folders missing on the way to it, each readable by the user alone (mode
// 0700), as the XDG rules ask of folders made for settings. Folders already there are left as
// they are. False when it could not be made.
[[nodiscard]] bool MakePrivateFolder(const QString& folder);

}  // namespace zeto
