// The grid display: the text tiled over the screen row by row.
#pragma once

#include "saver/CharacterPause.h"
#include "saver/RunState.h"
#include "saver/Steps.h"

namespace zeto {

// Columns of "8" that fit across the surface, leaving one free.
long long GridColumnCount(SaverRun& saver);

// Rows that fit down the surface, not counting the last partly visible one, plus the rows the
// fade trail needs below them. Needs ColumnCount; 0 when there are no columns.
long long GridRowCount(SaverRun& saver);

// Shows one grid of the cycle's text row by row, with sounds and erasing where the record asks.
class GridDisplay {
public:
    // Starts at the grid's first place, with the erase pen at the top-left corner.
    explicit GridDisplay(SaverRun& saver);

    // Draws what is due; nothing once every row has been shown.
    [[nodiscard]] StepDelay Step();
    // How many characters have been drawn.
    long long Shown() const { return shown_; }

private:
    enum class Phase { Draw, Pause, Next };

    // Takes the display pen from the surface, rounded as each character's place is.
    void TakePen();
    // Erases behind the place just shown, once its sound has been heard, where the record asks.
    void EraseBehindPlace();

    SaverRun& saver_;
    CharacterPause pause_;
    Phase phase_ = Phase::Draw;
    // Column (from 1) and row (from 0) of the place being shown, and its text position.
    long long column_ = 1;
    long long row_ = 0;
    long long position_ = 0;
    // The display pen, twips: the erase steps move the surface's pen in between.
    double x_ = 0;
    double y_ = 0;
    long long shown_ = 0;
};

}  // namespace zeto
