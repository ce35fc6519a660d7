// The sound that goes with each character shown.
#pragma once

#include <QString>
#include <array>

#include "saver/RunState.h"
#include "saver/Steps.h"
#include "settings/SoundMap.h"

namespace zeto {

// The file name, without ".wav", that `character` plays: "Point" for ".", else the first sound-map
// row for it, else the character itself.
QString SoundName(const std::array<SoundMapRow, 5>& soundMap, const QString& character);

// The sound of one character from the record's sound folder, heard to its end before the display
// goes on. A sound that does not start is tried again after a pause, for a while; when it never
// starts, the record goes silent with a longer interval for the rest of the run.
class CharacterVoice {
public:
    explicit CharacterVoice(SaverRun& saver) : saver_(saver) {}

    // Starts with the first try of `character`'s sound when the record plays sounds. A sound may
    // switch itself off and raise the interval, so the record is read at every character.
    void Begin(const QString& character);
    // Tries, or waits for the sound to end; nothing once it has been heard or given up.
    [[nodiscard]] StepDelay Step();

private:
    enum class Phase { Trying, Hearing, Done };

    SaverRun& saver_;
    QString path_;
    Phase phase_ = Phase::Done;
    int tries_ = 0;
};

}  // namespace zeto
