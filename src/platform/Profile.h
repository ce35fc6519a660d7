// Private profile (INI) files: case-insensitive sections and keys, writes that keep the rest.
#pragma once

#include <QString>

namespace zeto {

// The value of `key` in `section`, or `defaultValue` when the file, section or key is missing.
// Blanks around the value and one pair of enclosing double quotes are removed; the result is cut
// to bufferSize - 1 bytes of the file's encoding, never inside a character.
QString ReadProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue, int bufferSize);

// The leading decimal number (optional sign) of the value, clamped to the int range; 0 when the
// value does not start with one, `defaultValue` when the value is missing or empty.
int ReadProfileInt(const QString& file, const QString& section, const QString& key,
                   int defaultValue);

// Sets `key` in `section` to `value`, creating the key, the section or the file as needed and
// keeping every other line as it was. Returns false when the file cannot be read or replaced, or
// when a name or the value cannot be stored in a profile line; the file is then unchanged.
bool WriteProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value);

}  // namespace zeto
