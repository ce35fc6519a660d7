// Makes the Japanese faces draw as the Windows faces that settings files name: the names mapped
// to installed faces, bold drawn for faces that have no bold style.
#pragma once

namespace zeto {

// Call once at start-up, after the QApplication exists and before any font is used.
void SetUpJapaneseFonts();

}  // namespace zeto
