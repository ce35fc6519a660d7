// Maps the Windows Japanese font names that settings files carry to installed Japanese faces.
#pragma once

namespace zeto {

// Call once at start-up, after the QApplication exists and before any font is used.
void MapJapaneseFontNames();

}  // namespace zeto
