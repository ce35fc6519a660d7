// The sound that goes with each character shown.
#pragma once

#include <QString>
#include <array>

#include "saver/RunState.h"
#include "settings/SoundMap.h"

namespace zeto {

// The file name, without ".wav", that `character` plays: "Point" for ".", else the first sound-map
// row for it, else the character itself.
QString SoundName(const std::array<SoundMapRow, 5>& soundMap, const QString& character);

// Plays the sound of `character` from the record's sound folder, retrying for a while; when it
// never plays, the record goes silent with a longer interval for the rest of the run. Returns 1
// when it played, else 0.
int SpeakCharacter(SaverRun& saver, const QString& character);

}  // namespace zeto
