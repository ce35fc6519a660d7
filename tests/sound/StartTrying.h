// Starting a sound as a character's voice does: tried again every 10 ms until it starts, 150
// times at most; the first tries find the connection to the server still being made.
#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/Sound.h"

namespace zeto::test {

struct Tried {
    // What the try that started it said; nothing when none did.
    std::optional<int> length;
    int tries = 0;
};

inline Tried StartTrying(Sound& sound, const QString& path) {
    Tried tried;
    while (tried.tries < 150) {
        ++tried.tries;
        tried.length = sound.Start(path);
        if (tried.length) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return tried;
}

}  // namespace zeto::test
