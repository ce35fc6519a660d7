// The QApplication the platform tests share.
#pragma once

namespace zeto::testing {

// Creates the application on first use (with the Japanese font names mapped) and keeps it.
void EnsureQtApp();

}  // namespace zeto::testing
