// The sound and the interval after each character, as both displays take them.
#include "saver/CharacterPause.h"

namespace zeto {

void CharacterPause::Begin(const QString& character) {
    voice_.Begin(character);
    pausing_ = true;
}

}  // namespace zeto
