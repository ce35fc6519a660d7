// The grid display: the text tiled over the screen row by row.
#pragma once

#include "saver/RunState.h"

namespace zeto {

// Columns of "8" that fit across the surface, leaving one free; measured by drawing in the
// background colour.
long long GridColumnCount(SaverRun& saver);

// Rows that fit down the surface, not counting the last partly visible one, plus the rows the
// fade trail needs below them. Needs ColumnCount; 0 when there are no columns.
long long GridRowCount(SaverRun& saver);

// Shows one grid of the cycle's text, with sounds and erasing where the record asks. Returns how
// many characters were drawn.
long long ShowGrid(SaverRun& saver);

}  // namespace zeto
