// How long a step may go on drawing.
#include "saver/Steps.h"

namespace zeto {

bool StepTimeLeft(SaverRun& saver) {
    if (++saver.Run.CharactersThisStep % kCharactersPerClockReading != 0) {
        return true;
    }
    return saver.Services.Milliseconds() - saver.Run.StepStarted < kStepBudgetMilliseconds;
}

StepDelay IntervalAfterCharacter(SaverRun& saver) {
    const int wait = saver.Record().Wait;
    if (wait > 0) {
        return wait;
    }
    if (!StepTimeLeft(saver)) {
        return 0;
    }
    return std::nullopt;
}

}  // namespace zeto
