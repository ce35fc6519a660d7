// Playing a character's sound, or waiting as long as it lasts while another copy is heard.
#include "saver/TurnTakingSound.h"

#include <utility>

namespace zeto {

TurnTakingSound::TurnTakingSound(Sound& output, Host& host, std::function<bool()> myTurn)
    : output_(output), host_(host), myTurn_(std::move(myTurn)) {}

bool TurnTakingSound::PlaySync(const QString& path) {
    if (myTurn_()) {
        return output_.PlaySync(path);
    }
    const std::optional<int> length = output_.Length(path);
    if (!length) {
        return false;
    }
    host_.Sleep(*length);
    return true;
}

}  // namespace zeto
