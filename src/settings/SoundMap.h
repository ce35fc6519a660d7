// The sound map: up to five displayed characters, each with the sound name it plays.
#pragma once

#include <QString>
#include <array>

namespace zeto {

struct SoundMapRow {
    QString Character;  // one code point; empty when unset, so it never matches a character
    QString SoundName;  // without folder and without ".wav"
};

// Rows 0 to 4 of the "Display" section of the configuration file.
std::array<SoundMapRow, 5> ReadSoundMap(const QString& configurationFile);

}  // namespace zeto
