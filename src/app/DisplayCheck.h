// Whether a window can be opened, and the one line said when it cannot.
#pragma once

#include <QLocale>
#include <QString>

namespace zeto {

// True when the environment names a display (DISPLAY, WAYLAND_DISPLAY) or a Qt platform
// (QT_QPA_PLATFORM, which may need none).
bool DisplayNamed();

// One line, ending in a line break: Japanese for a Japanese locale, English otherwise.
QString NoDisplayText(const QLocale& locale);

// While it lives, a window system that cannot be reached (a display named but gone) ends the
// program with NoDisplayText and status 1 instead of Qt's abort.
class WindowSystemStartGuard {
public:
    WindowSystemStartGuard();
    ~WindowSystemStartGuard();
    WindowSystemStartGuard(const WindowSystemStartGuard&) = delete;
    WindowSystemStartGuard& operator=(const WindowSystemStartGuard&) = delete;
};

}  // namespace zeto
