// The screen-saver window (Form1): a borderless, topmost, full-screen widget showing a backing
// image.
#include "platform/qt/SaverWindow.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zeto {

namespace {

QScreen* OrPrimary(QScreen* screen) {
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// One display refresh, ms; 60 Hz when the screen does not say.
int RefreshMilliseconds(const QScreen& screen) {
    const double hertz = screen.refreshRate();
    return hertz > 0 ? std::max(1, static_cast<int>(std::lround(1000 / hertz))) : 16;
}

}  // namespace

SaverWindow::SaverWindow(QScreen* screen)
    : QWidget(nullptr,
              // Tool keeps the window out of the task bar.
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      screen_(OrPrimary(screen)),
      surface_(screen_->geometry().size(), screen_->logicalDotsPerInch()),
      refreshMilliseconds_(RefreshMilliseconds(*screen_)) {
    // The image covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setScreen(screen_);
    CoverScreen();
    sinceRepaint_.start();
}

void SaverWindow::CoverScreen() {
    // Without a window manager showFullScreen alone leaves a 640x480 window: size it first.
    setGeometry(screen_->geometry());
}

void SaverWindow::ShowOnTop() {
    CoverScreen();
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
}

void SaverWindow::ShowAndFocus() {
    CoverScreen();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    showFullScreen();
    raise();
    // Activation gives the keys to the window, with or without a window manager; no keyboard
    // grab, which would also hold the keys of any message box shown over the window.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void SaverWindow::RepaintIfDue() {
    if (MillisecondsUntilRepaint() != 0) {
        return;
    }
    // repaint, not update: the run loop may not return to Qt's event loop before the next glyph.
    repaint(surface_.TakeDirtyArea());
    sinceRepaint_.restart();
}

int SaverWindow::MillisecondsUntilRepaint() const {
    if (surface_.DirtyArea().isEmpty()) {
        return -1;
    }
    return static_cast<int>(std::max<qint64>(0, refreshMilliseconds_ - sinceRepaint_.elapsed()));
}

void SaverWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_.Image(), event->rect());
}

void SaverWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that type nothing (Shift, Ctrl, arrows, function keys) do not count, nor Delete, which
    // Qt gives the text DEL although it types nothing in a text.
    const QString text = event->text();
    if (!text.isEmpty() && text != QStringLiteral("\x7f") && onCharacterKey_) {
        onCharacterKey_(text);
    }
}

void SaverWindow::mouseMoveEvent(QMouseEvent* event) {
    ReportPointer(event->position());
}

// The window appears under the pointer: where it stands is the first position, so the first
// movement already counts.
void SaverWindow::enterEvent(QEnterEvent* event) {
    ReportPointer(event->position());
}

void SaverWindow::ReportPointer(QPointF pixels) {
    if (onPointerMove_) {
        const double twips = surface_.TwipsPerPixel();
        onPointerMove_(pixels.x() * twips, pixels.y() * twips);
    }
}

}  // namespace zeto
