// The first character of a text as the user sees it.
#pragma once

#include <QString>

namespace zeto {

// The first user-perceived character: a surrogate pair or a base with its combining marks stays
// whole. Empty for an empty text.
QString KeepFirstCharacter(const QString& text);

}  // namespace zeto
