// The X windows a screen-saver host hands over: the root window and a window's current size.
#pragma once

#include <QSize>
#include <QWindow>
#include <optional>

struct xcb_connection_t;

namespace zeto {

// Qt's own connection to the X server; null when the program does not run on X.
xcb_connection_t* X11Connection();

// The root window of the default screen; 0 when the program does not run on X.
WId RootWindowId();

// The size of `window` in device pixels, asked of the X server; nothing when the window is gone
// or the program does not run on X.
std::optional<QSize> NativeWindowSize(WId window);

}  // namespace zeto
