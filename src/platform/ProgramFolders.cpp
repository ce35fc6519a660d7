// Where the program finds its data and keeps its settings: portable folder or installed layout.
#include "platform/ProgramFolders.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "platform/AppFolder.h"
#include "platform/FolderPath.h"

namespace zeto {

namespace {

// cleanPath collapses ".." and drops the trailing slash, which is then added back, so
// "/opt/z/bin/../share" becomes "/opt/z/share/".
QString CleanFolder(const QString& folder) {
    return WithTrailingSeparator(QDir::cleanPath(folder));
}

bool HoldsData(const QString& folder) {
    // A regular zeto.txt in the folder is what marks it as holding the program's data.
    return QFileInfo(folder + QStringLiteral("zeto.txt")).isFile();
}

}  // namespace

ProgramFolders FindProgramFolders(const QString& programFolder, const QString& installedData,
                                  const QString& settingsOverride,
                                  const QString& userConfigFolder) {
    const QString dataFolder = CleanFolder(programFolder + installedData);
    ProgramFolders folders;
    if (HoldsData(dataFolder)) {
        // Installed layout: data comes from beside the program, and settings go to "zeto" in the
        // user's config folder. Otherwise both use the program folder unchanged.
        folders = {dataFolder, CleanFolder(userConfigFolder + QStringLiteral("/zeto"))};
    } else {
        folders = {programFolder, programFolder};
    }
    if (!settingsOverride.isEmpty()) {
        // The override replaces only the settings folder; a relative path is resolved against the
        // current working directory.
        folders.Settings = CleanFolder(QDir(settingsOverride).absolutePath());
    }
    return folders;
}

QString UserConfigFolder(const QString& xdgConfigHome, const QString& home) {
    // Following the XDG rule, an empty or relative XDG_CONFIG_HOME is ignored in favour of
    // "~/.config".
    if (QDir::isAbsolutePath(xdgConfigHome)) {
        return xdgConfigHome;
    }
    return home + QStringLiteral("/.config");
}

ProgramFolders ThisProgramsFolders() {
    return FindProgramFolders(
        AppFolder(), QStringLiteral(ZETO_INSTALLED_DATA_FROM_PROGRAM),
        qEnvironmentVariable("ZETO_CONFIG_DIR"),
        UserConfigFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()));
}

bool ThisProgramIsInstalled() {
    return HoldsData(CleanFolder(AppFolder() + QStringLiteral(ZETO_INSTALLED_DATA_FROM_PROGRAM)));
}

bool MakePrivateFolder(const QString& folder) {
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(absolute).isDir()) {
        return true;
    }
    // From the top down, so each folder is made inside one already there.
    qsizetype end = 0;
    while (end < absolute.size()) {
        // The search starts at 1 to skip the root slash. For "/a/b" it makes "/a" and then "/a/b",
        // each with mode 0700; folders already there are left as they are.
        end = absolute.indexOf(QLatin1Char('/'), end + 1);
        if (end < 0) {
            end = absolute.size();
        }
        const QByteArray path = QFile::encodeName(absolute.left(end));
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // EEXIST is also what a file in the way gives, so the result is checked again here.
    return QFileInfo(absolute).isDir();
}

}  // namespace zeto
