// The random source of the screen saver: uniform doubles in [0, 1), reseeded from a clock.
#pragma once

#include <cstdint>
#include <functional>

namespace zeto {

class RandomSource {
public:
    // A clock reading; any unit, only its changes matter.
    using Clock = std::function<std::uint64_t()>;

    // Nanoseconds of the system clock.
    static std::uint64_t SystemClock();

    explicit RandomSource(Clock clock = SystemClock);

    // A uniform value in [0, 1).
    double Next();
    // Mixes a fresh clock reading into the current state, so a second reseed within the same
    // clock tick still moves the stream on instead of repeating it.
    void Reseed();

private:
    Clock clock_;
    std::uint64_t state_;
};

}  // namespace zeto
