// The other screens during a full-screen run: scaled, letterboxed copies of the saver window.
#include "platform/qt/ScreenMirrors.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/gui/ColorConversion.h"
#include "platform/qt/SaverWindow.h"

namespace zeto {

MirrorWindow::MirrorWindow(SaverWindow& source, QScreen* screen)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      source_(source),
      screen_(screen) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    setScreen(screen_);
    setGeometry(screen_->geometry());
}

void MirrorWindow::ShowOnTop() {
    setGeometry(screen_->geometry());
    // A Wayland compositor places windows itself: only full screen on the window's screen puts a
    // copy on its own output. It also gives the keys to the window on the focused output, which
    // Qt delivers only to a window that may be activated.
    setScreen(screen_);
    showFullScreen();
    raise();
}

void MirrorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(source_.DrawingSurface().BackColor()));
    const QImage& image = source_.DrawingSurface().Image();
    const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                        fitted);
    painter.drawImage(target, image);
}

void MirrorWindow::keyPressEvent(QKeyEvent* event) {
    // The saver window's rule decides which keys end the run.
    QCoreApplication::sendEvent(&source_, event);
}

void MirrorWindow::mouseMoveEvent(QMouseEvent* event) {
    source_.ReportPointer(event->globalPosition());
}

void MirrorWindow::enterEvent(QEnterEvent* event) {
    source_.ReportPointer(event->globalPosition());
}

ScreenMirrors::ScreenMirrors(SaverWindow& source) : source_(source) {
    for (QScreen* screen : QGuiApplication::screens()) {
        Add(screen);
    }
    added_ = QObject::connect(qGuiApp, &QGuiApplication::screenAdded,
                              [this](QScreen* screen) { Add(screen); });
    removed_ = QObject::connect(qGuiApp, &QGuiApplication::screenRemoved,
                                [this](QScreen* screen) { Remove(screen); });
    source_.SetRepaintHandler([this] {
        for (auto& [screen, mirror] : mirrors_) {
            mirror->update();
        }
    });
}

ScreenMirrors::~ScreenMirrors() {
    QObject::disconnect(added_);
    QObject::disconnect(removed_);
    source_.SetRepaintHandler({});
}

void ScreenMirrors::ShowOnTop() {
    shown_ = true;
    for (auto& [screen, mirror] : mirrors_) {
        mirror->ShowOnTop();
    }
}

void ScreenMirrors::Add(QScreen* screen) {
    if (screen == source_.screen() || mirrors_.count(screen) != 0) {
        return;
    }
    auto mirror = std::make_unique<MirrorWindow>(source_, screen);
    if (shown_) {
        mirror->ShowOnTop();
    }
    mirrors_.emplace(screen, std::move(mirror));
}

void ScreenMirrors::Remove(QScreen* screen) {
    mirrors_.erase(screen);
}

}  // namespace zeto
