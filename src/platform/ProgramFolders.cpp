// Where the program finds its data and keeps its settings: portable folder or installed layout.
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AppFolder.h"

namespace zeto {

namespace {

QString WithTrailingSeparator(const QString& folder) {
    QString cleaned = QDir::cleanPath(folder);
    if (!cleaned.endsWith(QLatin1Char('/'))) {
        cleaned += QLatin1Char('/');
    }
    return cleaned;
}

}  // namespace

ProgramFolders FindProgramFolders(const QString& programFolder, const QString& installedData,
                                  const QString& settingsOverride,
                                  const QString& userConfigFolder) {
    const QString dataFolder = WithTrailingSeparator(programFolder + installedData);
    ProgramFolders folders;
    if (QFileInfo(dataFolder + QStringLiteral("zeto.txt")).isFile()) {
        folders = {dataFolder, WithTrailingSeparator(userConfigFolder + QStringLiteral("/zeto"))};
    } else {
        folders = {programFolder, programFolder};
    }
    if (!settingsOverride.isEmpty()) {
        folders.Settings = WithTrailingSeparator(QDir(settingsOverride).absolutePath());
    }
    return folders;
}

ProgramFolders ThisProgramsFolders() {
    return FindProgramFolders(
        AppFolder(), QStringLiteral(ZETO_INSTALLED_DATA_FROM_PROGRAM),
        qEnvironmentVariable("ZETO_CONFIG_DIR"),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace zeto
