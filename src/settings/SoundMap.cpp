// Reading the sound map from the configuration file.
#include "settings/SoundMap.h"

#include "platform/Profile.h"
#include "settings/Configuration.h"

namespace zeto {

namespace {

constexpr int kValueBufferSize = 100;

}  // namespace

QString FirstCharacter(const QString& text) {
    if (text.isEmpty()) {
        return QString();
    }
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    return text.left(pair ? 2 : 1);
}

std::array<SoundMapRow, 5> ReadSoundMap(const QString& configurationFile) {
    const QString section = QStringLiteral("Display");
    std::array<SoundMapRow, 5> rows;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QString shown = WithoutTrailingNulls(
            ReadProfileString(configurationFile, section, IndexedKey(QStringLiteral("Dis"), r),
                              QString(), kValueBufferSize));
        rows[static_cast<std::size_t>(r)] = {
            FirstCharacter(shown),
            WithoutTrailingNulls(ReadProfileString(configurationFile, section,
                                                   IndexedKey(QStringLiteral("File"), r), QString(),
                                                   kValueBufferSize)),
        };
    }
    return rows;
}

}  // namespace zeto
