// The screen-saver run: the window's start, the endless cycles in steps and the input that ends
// them.
#pragma once

#include <QElapsedTimer>
#include <memory>

#include "saver/Grid.h"
#include "saver/OneCharacter.h"
#include "saver/RunState.h"
#include "saver/Steps.h"

namespace zeto {

// Puts the window on top without a pointer, reads the sound map and shows the window; the cycles
// then run in steps.
void StartScreenSaver(SaverRun& saver);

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

// A key that types a character ends the run.
void OnCharacterKey(SaverRun& saver);
// Moving the pointer more than 5 twips from where it was first seen ends the run.
void OnPointerMove(SaverRun& saver, double x, double y);

}  // namespace zeto
