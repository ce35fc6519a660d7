// The face the program's windows and the default record name.
#pragma once

#include <QString>

namespace zeto {

// A Windows face name: it is stored as it is, and drawn with the Japanese face mapped to it.
inline const QString kDefaultFaceName = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace zeto
