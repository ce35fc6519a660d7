// Qt's own texts (dialog captions, buttons, context menus) in Japanese.
#pragma once

namespace zeto {

// Installs Qt's Japanese translation into the running application. Returns false when the
// translation is not installed; Qt's texts then stay English.
[[nodiscard]] bool LoadQtJapaneseTexts();

}  // namespace zeto
