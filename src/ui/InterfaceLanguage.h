// The language of the program's windows: the user's, by the rule the terminal's lines follow.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace zeto {

// Installs into the running application the program's English texts, unless `user` reads
// Japanese (the texts the program is written in), and Qt's own texts in the user's language.
// Returns a line for standard error per translation missing that the language needs.
[[nodiscard]] QStringList LoadInterfaceLanguage(const QLocale& user, const QString& dataFolder);

}  // namespace zeto
