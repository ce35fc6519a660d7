#include "saver/GridDisplay.h"

#include <cmath>

#include "saver/Erase.h"
#include "saver/GridColors.h"

namespace zeto {

namespace {

// How many steps of `step` twips the pen takes from 0 until it has crossed `edge`, adding them up
// as drawing texts moves the pen, so the count is the one drawing would give; a step that does
// not move the pen stops the count at once.
long long CountUntilEdge(double step, double edge) {
    long long n = 0;
    double pen = 0;
    double before = 0;
    do {
        before = pen;
        pen += step;
        ++n;
    } while (pen < edge && pen > before);
    return n;
}

}  // namespace

long long GridColumnCount(SaverRun& saver) {
    // n counts the "8" that crosses the right edge; one more column is left free.
    const Surface& screen = saver.Screen;
    return CountUntilEdge(screen.TextWidth(QStringLiteral("8")), screen.ScaleWidth()) - 2;
}

long long GridRowCount(SaverRun& saver) {
    const long long n = CountUntilEdge(saver.Screen.LineHeight(), saver.Screen.ScaleHeight());
    const long long columns = saver.Run.ColumnCount;
    if (columns <= 0) {
        return 0;
    }
    // The fade trail in rows: the grid runs on below the screen.
    const double trail = static_cast<double>(kFadeTrailFactor * saver.Record().FadeSpeed) /
                         static_cast<double>(columns);
    return static_cast<long long>(std::nearbyint(static_cast<double>(n - 1) + trail));
}

GridDisplay::GridDisplay(SaverRun& saver) : saver_(saver), pause_(saver) {
    saver.Run.Grid.Clear();
    saver.Run.EraseX = 0;
    saver.Run.EraseY = 0;
}

void GridDisplay::TakePen() {
    x_ = std::nearbyint(saver_.Screen.CurrentX());
    y_ = std::nearbyint(saver_.Screen.CurrentY());
}

void GridDisplay::EraseBehindPlace() {
    if (saver_.Record().EraseOn) {
        EraseBehind(saver_, position_);
    }
}

StepDelay GridDisplay::Step() {
    Surface& screen = saver_.Screen;
    RunState& run = saver_.Run;
    for (;;) {
        switch (phase_) {
            case Phase::Draw: {
                if (row_ >= run.RowCount) {
                    return std::nullopt;
                }
                position_ = run.ColumnCount * row_ + column_;
                const QString& character = run.Grid.At(run.Text, position_);
                screen.SetCurrentX(x_);
                screen.SetCurrentY(y_);
                screen.SetForeColor(GridColor(saver_, column_, row_, character));
                screen.DrawText(character, LineEnd::Continue);
                if (!character.isEmpty()) {
                    ++shown_;
                }
                // The display pen is taken before the erase step moves the surface pen.
                TakePen();
                pause_.Begin(character);
                phase_ = Phase::Pause;
                break;
            }
            case Phase::Pause:
                if (const StepDelay delay = pause_.Step([this] { EraseBehindPlace(); })) {
                    return delay;
                }
                phase_ = Phase::Next;
                break;
            case Phase::Next:
                if (++column_ > run.ColumnCount) {
                    screen.SetCurrentX(x_);
                    screen.SetCurrentY(y_);
                    screen.DrawText(QString(), LineEnd::EndLine);
                    TakePen();
                    column_ = 1;
                    ++row_;
                }
                phase_ = Phase::Draw;
                break;
        }
    }
}

}  // namespace zeto
