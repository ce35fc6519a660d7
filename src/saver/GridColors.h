// The colours of a grid cycle: gradients across the grid or one colour per digit.
#pragma once

#include <QString>

#include "saver/RunState.h"

namespace zeto {

// One channel a fraction q / n of the way from `from` to `to`, rounded down: the product is
// exact and the division floating, so a falling channel rounds down too.
int StepChannel(int from, int to, long long q, long long n);

// Measures the grid and prepares its colours, drawing random ones where the record asks.
void Setting1(SaverRun& saver);

// The colour of column `x` (from 1), row `y` (from 0) showing `character`, by the record's
// colour type; black for a type no dialog offers.
PackedColor Fcolor(const SaverRun& saver, long long x, long long y, const QString& character);

PackedColor FColor1(const SaverRun& saver, long long x);
PackedColor FColor2(const SaverRun& saver, long long y);
PackedColor FColor3(const SaverRun& saver, long long s);
PackedColor FColor4(const SaverRun& saver, const QString& character);

}  // namespace zeto
