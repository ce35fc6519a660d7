// A record's colour triples packed for the drawing surface and back.
#pragma once

#include "platform/PackedColor.h"
#include "settings/DisplaySetting.h"

namespace zeto {

PackedColor PackRGB(const RGBTriple& color);
// The three channels of a packed colour.
RGBTriple UnpackRGB(PackedColor color);

}  // namespace zeto
