// A copy of the saver window that the X server makes from the saver window itself.
#include "platform/qt/ServerCopyWindow.h"

#include <xcb/xcb.h>
#include <QExposeEvent>
#include <QScreen>
#include <cmath>
#include <utility>

#include "platform/qt/SaverWindow.h"
#include "platform/qt/X11Windows.h"

namespace zeto {

namespace {

QSize DevicePixelsOf(const QScreen& screen) {
    const double ratio = screen.devicePixelRatio();
    return QSize(static_cast<int>(std::lround(screen.geometry().width() * ratio)),
                 static_cast<int>(std::lround(screen.geometry().height() * ratio)));
}

}  // namespace

bool ServerCopies(const SaverWindow& source, const QScreen& screen) {
    return X11Connection() != nullptr &&
           source.DrawingSurface().PixelSize() == DevicePixelsOf(screen);
}

ServerCopyWindow::ServerCopyWindow(SaverWindow& source, QScreen* screen)
    : source_(source), screen_(screen) {
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::BlankCursor);
    setScreen(screen_);
    setGeometry(screen_->geometry());
    create();
    xcb_connection_t* connection = X11Connection();
    context_ = xcb_generate_id(connection);
    // Parts of the saver window that something covers are left out rather than reported.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, context_, static_cast<xcb_window_t>(winId()),
                  XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

ServerCopyWindow::~ServerCopyWindow() {
    if (xcb_connection_t* connection = X11Connection(); connection != nullptr) {
        xcb_free_gc(connection, context_);
        xcb_flush(connection);
    }
}

void ServerCopyWindow::ShowOnTop() {
    setGeometry(screen_->geometry());
    setScreen(screen_);
    showFullScreen();
    raise();
}

void ServerCopyWindow::ShowDrawn(const QRect& drawn) {
    const QWindow* source = source_.windowHandle();
    if (!isExposed() || source == nullptr || !source->isExposed()) {
        wholeOwed_ = true;
        return;
    }
    Copy(std::exchange(wholeOwed_, false) ? Whole() : drawn);
}

QRect ServerCopyWindow::Whole() const {
    return QRect(QPoint(0, 0), source_.DrawingSurface().PixelSize());
}

void ServerCopyWindow::Copy(const QRect& area) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || area.isEmpty()) {
        return;
    }
    // The saver window has been repainted with `area` already, on the same connection, so the
    // server copies the new pixels.
    xcb_copy_area(connection, static_cast<xcb_drawable_t>(source_.winId()),
                  static_cast<xcb_drawable_t>(winId()), context_,
                  static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                  static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                  static_cast<std::uint16_t>(area.width()),
                  static_cast<std::uint16_t>(area.height()));
    xcb_flush(connection);
}

// The saver window may not show its whole picture yet: the copy after its next repaint is whole
// too.
void ServerCopyWindow::exposeEvent(QExposeEvent*) {
    ShowDrawn(Whole());
    wholeOwed_ = true;
}

bool ServerCopyWindow::event(QEvent* event) {
    if (const std::optional<bool> passed = PassInputOn(source_, event)) {
        return *passed;
    }
    return QWindow::event(event);
}

}  // namespace zeto
