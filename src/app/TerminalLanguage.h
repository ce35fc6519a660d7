// The user's language, for what the program prints on a terminal and shows in its windows:
// Japanese for a Japanese locale, English for every other. QLocale::system() reads it from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as gettext does.
#pragma once

#include <QLocale>

namespace zeto {

inline bool PrintsJapanese(const QLocale& locale) {
    return locale.language() == QLocale::Japanese;
}

}  // namespace zeto
