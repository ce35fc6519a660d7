#include "saver/CycleSteps.h"

#include <QLoggingCategory>

#include "saver/Cycle.h"
#include "saver/GridColors.h"

namespace zeto {

namespace {

// A cycle that shows nothing (no file, an empty text, a font too wide for one column) keeps its
// background this long, so a run of such cycles does not keep the processor busy.
constexpr int kEmptyCycleMilliseconds = 500;
// Each cycle's characters and time, for measuring the rate:
// QT_LOGGING_RULES="zeto.saver.info=true".
Q_LOGGING_CATEGORY(cycleLog, "zeto.saver", QtWarningMsg)

}  // namespace

int CycleSteps::Step() {
    saver_.Run.StepStarted = saver_.Services.Milliseconds();
    saver_.Run.CharactersThisStep = 0;
    for (;;) {
        switch (phase_) {
            case Phase::Start:
                StartNextCycle();
                phase_ = Phase::Show;
                break;
            case Phase::Show: {
                if (const StepDelay delay = StepDisplay()) {
                    return *delay;
                }
                const long long shown = Shown();
                qCInfo(cycleLog, "%lld characters in %lld ms", shown, cycleTime_.elapsed());
                oneByOne_.reset();
                grid_.reset();
                phase_ = Phase::Clear;
                // Between cycles the event loop always gets its turn.
                return shown == 0 ? kEmptyCycleMilliseconds : 0;
            }
            case Phase::Clear:
                saver_.Screen.Clear();
                phase_ = Phase::Start;
                break;
        }
    }
}

void CycleSteps::StartNextCycle() {
    cycleTime_.start();
    StartCycle(saver_);
    if (saver_.Record().Mode == DisplayMode::OneByOne) {
        PrepareOneByOne(saver_);
        oneByOne_ = std::make_unique<OneByOneDisplay>(saver_);
    } else if (!saver_.Run.Text.AtEnd()) {
        // A grid of nothing would only wait and try the empty sound at every place.
        PrepareGrid(saver_);
        grid_ = std::make_unique<GridDisplay>(saver_);
    }
}

StepDelay CycleSteps::StepDisplay() {
    if (oneByOne_) {
        return oneByOne_->Step();
    }
    if (grid_) {
        return grid_->Step();
    }
    return std::nullopt;
}

long long CycleSteps::Shown() const {
    if (oneByOne_) {
        return oneByOne_->Shown();
    }
    return grid_ ? grid_->Shown() : 0;
}

}  // namespace zeto
