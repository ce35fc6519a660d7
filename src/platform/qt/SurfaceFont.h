// The font the saver's glyphs are drawn in, shared by every picture that shows them.
#pragma once

#include <QFont>
#include <QString>

#include "platform/Surface.h"

namespace zeto {

// `points` at `dotsPerInch` in whole pixels (at least one, so a size of 0 still measures), without
// anti-aliasing.
QFont SurfaceFont(const QString& face, double points, bool bold, bool italic, double dotsPerInch);

inline QFont SurfaceFont(const FontSpec& spec, double dotsPerInch) {
    return SurfaceFont(spec.Name, spec.Size, spec.Bold, spec.Italic, dotsPerInch);
}

}  // namespace zeto
