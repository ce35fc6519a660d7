// Which pixels of a smoothly scaled copy a change to the picture reaches.
#pragma once

#include <QRect>

namespace zeto {

// The box of a copy in which a picture of `picture` pixels is scaled into `area` that a bilinear
// filter takes from pixels in `drawn`: the box scaled, grown by the filter's reach and kept in
// `area`. A filtered copy pixel reads the two picture pixels around where its centre falls, so
// its reach is half a picture pixel and half a copy pixel beyond the box.
QRect ScaledBox(const QRect& drawn, QSize picture, const QRect& area);

}  // namespace zeto
