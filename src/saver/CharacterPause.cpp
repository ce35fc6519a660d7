// The sound and the interval after each character, as both displays take them.
#include "saver/CharacterPause.h"

namespace zeto {

void CharacterPause::Begin(const QString& character) {
    voice_.Begin(character);
    pausing_ = true;
}

StepDelay CharacterPause::Step(const std::function<void()>& afterSound) {
    if (!pausing_) {
        return std::nullopt;
    }
    if (const StepDelay delay = voice_.Step()) {
        return delay;
    }
    if (afterSound) {
        afterSound();
    }
    pausing_ = false;
    return IntervalAfterCharacter(saver_);
}

}  // namespace zeto
