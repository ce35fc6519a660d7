// Which window the command-line switch asks for.
#include "app/ModeChoice.h"

namespace zeto {

Mode ChooseMode(const QString& arguments) {
    qsizetype start = 0;
    while (start < arguments.size() && arguments[start] == QLatin1Char(' ')) {
        ++start;
    }
    const QString head = arguments.mid(start, 2);
    if (head.isEmpty() || head == QLatin1String("/c") || head == QLatin1String("/C")) {
        return Mode::SettingsWindow;
    }
    if (head == QLatin1String("/s") || head == QLatin1String("/S")) {
        return Mode::ScreenSaver;
    }
    return Mode::Nothing;
}

}  // namespace zeto
