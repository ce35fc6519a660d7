// A copy of the saver window that the X server makes from the saver window itself.
#include "platform/qt/ServerCopyWindow.h"

#include <QExposeEvent>
#include <QScreen>
#include <cmath>
#include <utility>

#include "platform/qt/SaverWindow.h"

namespace zeto {

QSize DevicePixelsOf(const QScreen& screen) {
    const double ratio = screen.devicePixelRatio();
    return QSize(static_cast<int>(std::lround(screen.geometry().width() * ratio)),
                 static_cast<int>(std::lround(screen.geometry().height() * ratio)));
}

ServerCopyWindow::ServerCopyWindow(SaverWindow& source, QScreen* screen)
    : source_(source), screen_(screen) {
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::BlankCursor);
    setScreen(screen_);
    setGeometry(screen_->geometry());
    create();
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
    // The saver window has been repainted with `drawn` already, on the same connection, so the
    // server copies the new pixels.
    const QRect due = std::exchange(wholeOwed_, false) ? Whole() : drawn;
    if (!due.isEmpty()) {
        Copy(due);
    }
}

QRect ServerCopyWindow::Whole() const {
    return QRect(QPoint(0, 0), source_.DrawingSurface().PixelSize());
}

QSize ServerCopyWindow::DevicePixels() const {
    return DevicePixelsOf(*screen_);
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
