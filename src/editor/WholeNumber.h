// Reading a number typed into a text box of the settings window.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace zeto {

// The text as a 16-bit integer: blanks around it allowed, an optional sign, digits with an
// optional fraction that is rounded to the nearest integer, an exact half to the even one
// (2.5 gives 2, 3.5 gives 4). Nothing when the text is empty, is not such a number or falls
// outside -32768..32767 after rounding.
std::optional<std::int16_t> ParseWholeNumber(const QString& text);

}  // namespace zeto
