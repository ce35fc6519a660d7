// The sound file each character plays, tried until it plays or the record falls silent.
#include "saver/CharacterSound.h"

#include <algorithm>
#include <limits>

namespace zeto {

namespace {

constexpr int kTries = 150;
constexpr int kPauseAfterTry = 10;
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

int SpeakCharacter(SaverRun& saver, const QString& character) {
    DisplaySetting& record = saver.Record();
    const QString path =
        record.SoundFolder + SoundName(saver.Run.SoundMap, character) + QStringLiteral(".wav");
    bool played = false;
    for (int attempt = 0; attempt < kTries && !played; ++attempt) {
        played = saver.Speaker.PlaySync(path);
        saver.Services.Sleep(kPauseAfterTry);
        if (saver.Services.Ended()) {
            return played ? 1 : 0;
        }
    }
    if (!played) {
        record.PlaySound = false;
        record.Wait = static_cast<std::int16_t>(std::min<int>(
            record.Wait + kSilentExtraWait, std::numeric_limits<std::int16_t>::max()));
    }
    saver.Services.PumpEvents();
    return played ? 1 : 0;
}

}  // namespace zeto
