// Playing a character's sound, or answering how long it lasts while another copy is heard.
#include "saver/TurnTakingSound.h"

#include <utility>

namespace zeto {

TurnTakingSound::TurnTakingSound(Sound& output, std::function<bool()> myTurn)
    : output_(output), myTurn_(std::move(myTurn)) {}

std::optional<int> TurnTakingSound::Start(const QString& path) {
    if (myTurn_()) {
        return output_.Start(path);
    }
    return output_.Length(path);
}

}  // namespace zeto
