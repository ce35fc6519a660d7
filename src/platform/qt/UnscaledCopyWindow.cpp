// A copy that the X server makes from the saver window box by box, one pixel for one.
#include "platform/qt/UnscaledCopyWindow.h"

#include <xcb/xcb.h>

#include "platform/qt/SaverWindow.h"
#include "platform/qt/X11Windows.h"

namespace zeto {

bool ServerCopies(const SaverWindow& source, const QScreen& screen) {
    return X11Connection() != nullptr &&
           source.DrawingSurface().PixelSize() == DevicePixelsOf(screen);
}

UnscaledCopyWindow::UnscaledCopyWindow(SaverWindow& source, QScreen* screen)
    : ServerCopyWindow(source, screen) {
    xcb_connection_t* connection = X11Connection();
    context_ = xcb_generate_id(connection);
    // Parts of the saver window that something covers are left out rather than reported.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, context_, static_cast<xcb_window_t>(winId()),
                  XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

UnscaledCopyWindow::~UnscaledCopyWindow() {
    if (xcb_connection_t* connection = X11Connection(); connection != nullptr) {
        xcb_free_gc(connection, context_);
        xcb_flush(connection);
    }
}

void UnscaledCopyWindow::Copy(const QRect& drawn) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    xcb_copy_area(connection, static_cast<xcb_drawable_t>(Source().winId()),
                  static_cast<xcb_drawable_t>(winId()), context_,
                  static_cast<std::int16_t>(drawn.x()), static_cast<std::int16_t>(drawn.y()),
                  static_cast<std::int16_t>(drawn.x()), static_cast<std::int16_t>(drawn.y()),
                  static_cast<std::uint16_t>(drawn.width()),
                  static_cast<std::uint16_t>(drawn.height()));
    xcb_flush(connection);
}

}  // namespace zeto
