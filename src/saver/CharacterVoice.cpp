// The sound file each character plays, tried until it plays or the record falls silent.
#include "saver/CharacterVoice.h"

#include <algorithm>
#include <limits>

namespace zeto {

namespace {

constexpr int kTries = 150;
constexpr int kPauseAfterTry = 10;
// While the last samples are still being heard after the sound's length, look again this often.
constexpr int kPlayingCheck = 2;
// The interval stands in for the sound that no longer plays.
constexpr int kSilentExtraWait = 200;

}  // namespace

QString SoundName(const std::array<SoundMapRow, 5>& soundMap, const QString& character) {
    if (character == QLatin1String(".")) {
        return QStringLiteral("Point");
    }
    // An unset row would otherwise match the empty character of a grid position past the text.
    for (const SoundMapRow& row : soundMap) {
        if (!row.Character.isEmpty() && row.Character == character) {
            return row.SoundName;
        }
    }
    return character;
}

void CharacterVoice::Begin(const QString& character) {
    if (!saver_.Record().PlaySound) {
        phase_ = Phase::Done;
        return;
    }
    path_ = saver_.Record().SoundFolder + SoundName(saver_.Run.SoundMap, character) +
            QStringLiteral(".wav");
    phase_ = Phase::Trying;
    tries_ = 0;
}

StepDelay CharacterVoice::Step() {
    switch (phase_) {
        case Phase::Trying: {
            const std::optional<int> length = saver_.Speaker.Start(path_);
            ++tries_;
            if (length) {
                phase_ = Phase::Hearing;
                return std::max(*length, 0) + kPauseAfterTry;
            }
            if (tries_ == kTries) {
                DisplaySetting& record = saver_.Record();
                record.PlaySound = false;
                record.Wait = static_cast<std::int16_t>(std::min<int>(
                    record.Wait + kSilentExtraWait, std::numeric_limits<std::int16_t>::max()));
                phase_ = Phase::Done;
            }
            return kPauseAfterTry;
        }
        case Phase::Hearing:
            if (saver_.Speaker.Playing()) {
                return kPlayingCheck;
            }
            phase_ = Phase::Done;
            return std::nullopt;
        case Phase::Done:
            break;
    }
    return std::nullopt;
}

}  // namespace zeto
