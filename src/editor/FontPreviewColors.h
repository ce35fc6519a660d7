// The colours the font dialog's sample takes from a display setting.
#pragma once

#include "platform/Dialogs.h"
#include "settings/DisplaySetting.h"

namespace zeto {

// The record's background, and each digit in the colour its display gives it: the one-by-one
// digit colours, the grid digit colours, or a gradient's run from its start to its end colour.
// A colour rule no option offers draws black, as in the grid.
FontPreview FontPreviewOf(const DisplaySetting& record);

}  // namespace zeto
