// Which window the command-line switch asks for.
#pragma once

#include <QString>

namespace zeto {

enum class Mode { SettingsWindow, ScreenSaver, Nothing };

// `arguments` is the command line after the program's own name. Only its first two characters,
// after leading spaces, count: "/c", "/C" or nothing open the settings window, "/s" or "/S" the
// screen saver, anything else nothing.
Mode ChooseMode(const QString& arguments);

}  // namespace zeto
