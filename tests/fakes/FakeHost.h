// Host services for tests: a summed clock, a scripted random sequence and a pointer count.
#pragma once

#include <functional>
#include <vector>

#include "platform/Host.h"

namespace zeto::test {

class FakeHost : public Host {
public:
    // Runs at every PumpEvents; a test uses it to deliver input or to end the run.
    std::function<void()> onPump;
    // Random values handed out in order, then repeated from the start; 0.5 when empty.
    std::vector<double> randomValues;

    // Reads the clock, which then moves on by `tickPerRead`, as drawing takes time.
    long long Milliseconds() const override;
    void HidePointer() override { pointerHidden = true; }
    void ShowPointer() override { pointerHidden = false; }
    void ShowOnTop() override { ++onTopCalls; }
    void Show() override { ++showCalls; }
    double Random() override;
    void Reseed() override { ++reseeds; }
    void End() override { ended = true; }
    bool Ended() const override { return ended; }

    // The event loop's part between steps: the input that came in, then the wait.
    void PumpEvents();
    void Sleep(int milliseconds);

    // The clock: Sleep moves it, and so does every reading by `tickPerRead`.
    mutable long long now = 0;
    long long tickPerRead = 0;
    // Sleep also waits that long, for runs against a real sound server.
    bool realTime = false;
    long long sleptMilliseconds = 0;
    std::vector<int> sleeps;
    int pumps = 0;
    int reseeds = 0;
    int randomDraws = 0;
    int onTopCalls = 0;
    int showCalls = 0;
    bool pointerHidden = false;
    bool ended = false;
};

}  // namespace zeto::test
