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

// One line for a host's window when no X display can be reached: a host's window is an X window.
QString NoXDisplayText(const QLocale& locale);

// One line naming the package that brings Qt's Wayland platform.
QString MissingWaylandPluginText(const QLocale& locale);

// Whether Qt's Wayland platform plugin is among the folders Qt loads plugins from.
bool WaylandPluginPresent();

// What to say when the window system cannot be started: the missing Wayland plugin when a
// Wayland display is named and the plugin is absent, else NoDisplayText.
QString WindowSystemFailureText(const QLocale& locale);

// While it lives, a window system that cannot be reached (a display named but gone, no platform
// plugin that works) ends the program with `text` and status 1 instead of Qt's abort.
class WindowSystemStartGuard {
public:
    explicit WindowSystemStartGuard(QString text);
    ~WindowSystemStartGuard();
    WindowSystemStartGuard(const WindowSystemStartGuard&) = delete;
    WindowSystemStartGuard& operator=(const WindowSystemStartGuard&) = delete;
};

}  // namespace zeto
