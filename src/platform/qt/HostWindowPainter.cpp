// Puts pictures straight into a screen-saver host's X window, on Qt's own X connection.
#include "platform/qt/HostWindowPainter.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/qt/X11Windows.h"

namespace zeto {

namespace {

// Bytes a request may carry: the server's limit, which BIG-REQUESTS raises.
std::size_t RequestBytes(xcb_connection_t* connection) {
    // The server's limit is given in 4-byte units. For example, 65535 units is 262140 bytes.
    return static_cast<std::size_t>(xcb_get_maximum_request_length(connection)) * 4;
}

}  // namespace

HostWindowPainter::HostWindowPainter(WId window, std::function<void()> onExposed)
    : window_(window), onExposed_(std::move(onExposed)) {
    xcb_connection_t* connection = X11Connection();
    // Without an X connection, no context is made. Put then returns false at once.
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window_);
    // xcb replies are allocated with malloc, so free releases them. A missing reply, such as for a
    // window that is gone, leaves depth_ at 0, and Put then refuses.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (geometry) {
        depth_ = geometry->depth;
    }
    // Our own interest in the window's exposures; the host keeps its own.
    const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &events);
    context_ = xcb_generate_id(connection);
    // The graphics context is made on the window itself, with default values. xcb_put_image needs
    // it to draw there.
    xcb_create_gc(connection, context_, id, 0, nullptr);
    xcb_flush(connection);
    // The filter is installed only once the context exists, so an onExposed_ that calls Put finds
    // the context ready.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

HostWindowPainter::~HostWindowPainter() {
    // The filter is removed first, so no exposure reaches a painter that is being destroyed.
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // A context_ of 0 means the constructor returned early.
    if (xcb_connection_t* connection = X11Connection(); connection != nullptr && context_ != 0) {
        xcb_free_gc(connection, context_);
        xcb_flush(connection);
    }
}

bool HostWindowPainter::Put(const QImage& frame, QRect area) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return false;
    }
    // Only these depths take the four bytes per pixel written below.
    if (depth_ != 24 && depth_ != 32) {
        if (!depthReported_) {
            std::fprintf(stderr,
                         "zeto: cannot draw in the host's window: its colour depth is %d bits, "
                         "not 24 or 32.\n",
                         depth_);
            depthReported_ = true;
        }
        return false;
    }
    // Parts of `area` outside the frame are dropped. Nothing left to copy still counts as success.
    area &= frame.rect();
    if (area.isEmpty()) {
        return true;
    }
    // 32-bit pixels in the server's byte order, as Qt's RGB32 holds them on this machine; rows
    // in strips that each fit one request.
    const QImage pixels = frame.format() == QImage::Format_RGB32
                              ? frame
                              : frame.convertToFormat(QImage::Format_RGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * 4;
    // The strip size works out as follows. With 262140 request bytes, 64 bytes left for the
    // header, and an area 1920 pixels wide (7680 bytes a row), each strip holds 262076 / 7680 = 34
    // rows. At least one row is always taken, so the loop advances.
    const int rowsPerRequest =
        std::max<int>(1, static_cast<int>((RequestBytes(connection) - 64) / rowBytes));
    QByteArray strip;
    for (int top = area.top(); top <= area.bottom(); top += rowsPerRequest) {
        // The last strip holds what remains. For example, 100 rows go as 34, 34 and 32.
        const int rows = std::min(rowsPerRequest, area.bottom() + 1 - top);
        strip.resize(static_cast<qsizetype>(rowBytes) * rows);
        for (int row = 0; row < rows; ++row) {
            // Only the area's columns are copied: each row starts area.left() pixels, or four
            // bytes each, in.
            const uchar* source = pixels.constScanLine(top + row) + area.left() * 4;
            std::copy(source, source + rowBytes, strip.data() + row * rowBytes);
        }
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window_),
                      context_, static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(area.left()),
                      static_cast<std::int16_t>(top), 0, depth_,
                      static_cast<std::uint32_t>(strip.size()),
                      reinterpret_cast<const std::uint8_t*>(strip.constData()));
    }
    // A single flush sends every strip at once.
    xcb_flush(connection);
    return true;
}

bool HostWindowPainter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client. Masking it off treats those as exposures
    // too.
    if ((event->response_type & 0x7F) != XCB_EXPOSE) {
        return false;
    }
    const auto* exposure = static_cast<const xcb_expose_event_t*>(message);
    // One repaint for a run of exposures: the last one has count 0.
    if (exposure->window != window_ || exposure->count != 0) {
        return false;
    }
    // Returning true consumes the exposure. Only exposures of this window are taken this way, and
    // others pass on to Qt.
    onExposed_();
    return true;
}

}  // namespace zeto
