// The X windows a screen-saver host hands over, asked of the X server through Qt's connection.
#include "platform/qt/X11Windows.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace zeto {

// Qt's native-interface lookup yields null on any platform other than X11, and there is no lookup
// at all before a QGuiApplication exists, so callers must handle null before using the connection.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

WId RootWindowId() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return 0;
    }
    // Takes the first screen the connection setup lists; with none listed the result is 0, the
    // same as off X.
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : 0;
}

std::optional<QSize> NativeWindowSize(WId window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    // xcb allocates replies with malloc and leaves freeing them to the caller, hence std::free; a
    // failed request, such as for a destroyed window, yields a null reply.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window)), nullptr),
        &std::free);
    if (!reply) {
        return std::nullopt;
    }
    return QSize(reply->width, reply->height);
}

}  // namespace zeto
