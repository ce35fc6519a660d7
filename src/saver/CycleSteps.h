// The endless cycles of a screen-saver run, in steps the event loop's timer takes.
#pragma once

#include <QElapsedTimer>
#include <memory>

#include "saver/GridDisplay.h"
#include "saver/OneByOneDisplay.h"
#include "saver/RunState.h"
#include "saver/Steps.h"

namespace zeto {

// The cycles, one after another for as long as the run goes on, each shown by its display.
class CycleSteps {
public:
    explicit CycleSteps(SaverRun& saver) : saver_(saver) {}

    // Does what is due now and returns how many milliseconds until the next step is due.
    [[nodiscard]] int Step();

private:
    enum class Phase { Start, Show, Clear };

    void StartNextCycle();
    // The display in progress, or nothing when the cycle has nothing to show.
    StepDelay StepDisplay();
    long long Shown() const;

    SaverRun& saver_;
    Phase phase_ = Phase::Start;
    std::unique_ptr<OneByOneDisplay> oneByOne_;
    std::unique_ptr<GridDisplay> grid_;
    QElapsedTimer cycleTime_;
};

}  // namespace zeto
