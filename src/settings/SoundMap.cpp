// Reading and writing the sound map in the configuration file.
#include "settings/SoundMap.h"

#include <QCoreApplication>

#include "platform/Profile.h"
#include "settings/Configuration.h"

namespace zeto {

namespace {

const QString kSection = QStringLiteral("Display");

QString CharacterKey(std::size_t row) {
    return IndexedKey(QStringLiteral("Dis"), static_cast<int>(row));
}

QString SoundNameKey(std::size_t row) {
    return IndexedKey(QStringLiteral("File"), static_cast<int>(row));
}

}  // namespace

QString FirstCharacter(const QString& text) {
    if (text.isEmpty()) {
        return QString();
    }
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    return text.left(pair ? 2 : 1);
}

SoundMapRows ReadSoundMap(const QString& configurationFile) {
    const ProfileDocument configuration = ProfileDocument::Load(configurationFile);
    SoundMapRows rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r] = {
            FirstCharacter(WithoutTrailingNulls(
                configuration.ReadString(kSection, CharacterKey(r), QString()))),
            WithoutTrailingNulls(configuration.ReadString(kSection, SoundNameKey(r), QString())),
        };
    }
    return rows;
}

Outcome WriteSoundMap(const QString& configurationFile, const SoundMapRows& rows) {
    ProfileDocument configuration = ProfileDocument::Load(configurationFile);
    bool stored = true;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        stored &= configuration.SetString(kSection, CharacterKey(r), rows[r].Character);
        stored &= configuration.SetString(kSection, SoundNameKey(r), rows[r].SoundName);
    }
    if (!stored) {
        return Outcome::Failure(
            QCoreApplication::translate("zeto::SoundMap", "改行を含む値は保存できません。"));
    }
    return configuration.Save();
}

}  // namespace zeto
