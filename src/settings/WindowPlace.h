// Where the settings window was last closed: a section of the configuration file of its own.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "platform/Outcome.h"

namespace zeto {

// The window's top-left corner in logical pixels, or nothing when the file holds no whole place.
std::optional<QPoint> ReadWindowPlace(const QString& configurationFile);

// Writes the place, keeping the rest of the configuration file, in one atomic replace. Fails,
// with the reason, when the file cannot be read whole or replaced; it is then as it was.
Outcome WriteWindowPlace(const QString& configurationFile, QPoint place);

// Whether one of `screens` holds enough of `window` to be seen and moved: its top edge, where
// the title bar is, and a 100 by 40 piece of it (all of a smaller window). Logical pixels.
bool EnoughOnAScreen(QRect window, const std::vector<QRect>& screens);

}  // namespace zeto
