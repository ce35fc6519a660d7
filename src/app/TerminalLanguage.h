// The language of what the program prints on a terminal: Japanese for a Japanese locale, English
// for every other.
#pragma once

#include <QLocale>

namespace zeto {

inline bool PrintsJapanese(const QLocale& locale) {
    return locale.language() == QLocale::Japanese;
}

}  // namespace zeto
