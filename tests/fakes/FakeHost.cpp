// Host services for tests.
#include "fakes/FakeHost.h"

#include <chrono>
#include <thread>

namespace zeto::test {

// Counts every pump and runs onPump if one is set, so a test can act partway through a loop that
// waits.
void FakeHost::PumpEvents() {
    ++pumps;
    if (onPump) {
        onPump();
    }
}

// Returns the clock and then advances it by tickPerRead, so code that polls the time moves
// forward. With now at 0 and a tick of 5, reads give 0, 5, 10.
long long FakeHost::Milliseconds() const {
    const long long read = now;
    now += tickPerRead;
    return read;
}

// Records the request and advances the fake clock by the same amount. A real sleep happens only
// when realTime is set.
void FakeHost::Sleep(int milliseconds) {
    sleeps.push_back(milliseconds);
    sleptMilliseconds += milliseconds;
    now += milliseconds;
    if (realTime) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

// Cycles through randomValues by draw number: with {0.1, 0.9}, draws give 0.1, 0.9, 0.1. With no
// values it returns 0.5, but the draw is still counted.
double FakeHost::Random() {
    const int index = randomDraws++;
    if (randomValues.empty()) {
        return 0.5;
    }
    return randomValues[static_cast<std::size_t>(index) % randomValues.size()];
}

}  // namespace zeto::test
