// The random source: a splitmix64 stream whose state takes in clock readings.
#include "platform/RandomSource.h"

#include <chrono>
#include <utility>

namespace zeto {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// The splitmix64 finaliser: every input bit affects every output bit.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t RandomSource::SystemClock() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

RandomSource::RandomSource(Clock clock) : clock_(std::move(clock)), state_(Mix(clock_())) {}

double RandomSource::Next() {
    state_ += kGoldenGamma;
    // The top 53 bits fill a double's mantissa exactly, so the result stays below 1.
    return static_cast<double>(Mix(state_) >> 11) * 0x1.0p-53;
}

void RandomSource::Reseed() {
    // Stepping the state before mixing in the reading keeps two equal readings from cancelling.
    state_ = Mix(state_ + kGoldenGamma) ^ Mix(clock_());
}

}  // namespace zeto
