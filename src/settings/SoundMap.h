// The sound map: up to five displayed characters, each with the sound name it plays.
#pragma once

#include <QString>
#include <array>

#include "platform/Outcome.h"

namespace zeto {

struct SoundMapRow {
    QString Character;  // one code point; empty when unset, so it never matches a character
    QString SoundName;  // without folder and without ".wav"

    bool operator==(const SoundMapRow&) const = default;
};

using SoundMapRows = std::array<SoundMapRow, 5>;

// The first character of `text` as the screen saver counts characters: one code point, so a
// combining mark is a character of its own; empty for an empty text.
QString FirstCharacter(const QString& text);

// Rows 0 to 4 of the "Display" section of the configuration file.
SoundMapRows ReadSoundMap(const QString& configurationFile);

// Writes every row, empty ones too, keeping the rest of the configuration file, in one atomic
// replace. Fails, with the reason, when a value cannot be stored in the file or the file
// cannot be read whole or replaced; the file is then as it was.
Outcome WriteSoundMap(const QString& configurationFile, const SoundMapRows& rows);

}  // namespace zeto
