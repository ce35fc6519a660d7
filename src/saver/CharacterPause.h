// What follows each character a display draws: its sound heard out, then the record's interval.
#pragma once

#include <QString>

#include "saver/CharacterVoice.h"
#include "saver/RunState.h"
#include "saver/Steps.h"

namespace zeto {

// The pause after a character, the same for every display: the character's sound, when the
// record plays sounds, to its end, then the interval before the next character.
class CharacterPause {
public:
    explicit CharacterPause(SaverRun& saver) : saver_(saver), voice_(saver) {}

    // Starts the pause after `character` has been drawn.
    void Begin(const QString& character);
    // Hears the sound out, runs `afterSound` once it has ended, then waits the interval; nothing
    // once the next character is due and this step may still draw it. A template, so the
    // per-character call wraps nothing.
    template <typename AfterSound>
    [[nodiscard]] StepDelay Step(AfterSound afterSound) {
        if (!pausing_) {
            return std::nullopt;
        }
        if (const StepDelay delay = voice_.Step()) {
            return delay;
        }
        afterSound();
        pausing_ = false;
        return IntervalAfterCharacter(saver_);
    }
    [[nodiscard]] StepDelay Step() {
        return Step([] {});
    }

private:
    SaverRun& saver_;
    CharacterVoice voice_;
    bool pausing_ = false;
};

}  // namespace zeto
