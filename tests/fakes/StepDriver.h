// Steps a run as the real timer does: a step, the input that came in meanwhile, then the wait
// until the next step is due.
#pragma once

#include "fakes/FakeHost.h"
#include "saver/Steps.h"

namespace zeto::test {

// Steps the cycles until the run has been ended.
template <class Cycles>
void StepUntilEnded(Cycles& cycles, FakeHost& host) {
    while (!host.Ended()) {
        const int delay = cycles.Step();
        host.PumpEvents();
        if (!host.Ended() && delay > 0) {
            host.Sleep(delay);
        }
    }
}

// Steps one display, or one sound, until it has finished or the run has been ended.
template <class Part>
void StepToEnd(Part& part, FakeHost& host) {
    while (!host.Ended()) {
        const StepDelay delay = part.Step();
        if (!delay) {
            return;
        }
        host.PumpEvents();
        if (!host.Ended() && *delay > 0) {
            host.Sleep(*delay);
        }
    }
}

}  // namespace zeto::test
