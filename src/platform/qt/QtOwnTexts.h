// Qt's own texts (dialog captions, buttons, context menus) in the user's language.
#pragma once

#include <QLocale>

namespace zeto {

// Installs Qt's translation for `language` into the running application. Returns false when
// none is installed for it; Qt's texts then stay English.
[[nodiscard]] bool LoadQtOwnTexts(const QLocale& language);

}  // namespace zeto
