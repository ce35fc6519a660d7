// The colours of a grid cycle: gradients across the grid or one colour per digit.
#pragma once

#include <QString>

#include "saver/RunState.h"

namespace zeto {

// Measures the grid and prepares its colours, drawing random ones where the record asks, and
// works out the gradient's colour at each of its places.
void PrepareGrid(SaverRun& saver);

// The colour of column `x` (from 1), row `y` (from 0) showing `character`, by the record's
// colour type; black for a type no dialog offers.
PackedColor GridColor(const SaverRun& saver, long long x, long long y, const QString& character);

PackedColor HorizontalGradientColor(const SaverRun& saver, long long x);
PackedColor VerticalGradientColor(const SaverRun& saver, long long y);
PackedColor DiagonalGradientColor(const SaverRun& saver, long long s);
PackedColor GridDigitColor(const SaverRun& saver, const QString& character);

}  // namespace zeto
