// The display of one character at a time near the middle of the screen.
#pragma once

#include <QString>

#include "saver/RunState.h"

namespace zeto {

// The one-by-one digit colours of the cycle, drawn anew when the record asks for random ones.
void PrepareOneByOne(SaverRun& saver);

// The colour of `character`: its digit's colour, white for anything else.
PackedColor OneByOneColor(const SaverRun& saver, const QString& character);

// Shows the cycle's text once, each character alone for its sound and the display interval.
// Returns how many characters were shown.
long long ShowOneByOne(SaverRun& saver);

}  // namespace zeto
