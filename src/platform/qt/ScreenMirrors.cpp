// The other screens during a full-screen run: scaled, letterboxed copies of the saver window.
#include "platform/qt/ScreenMirrors.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScaledCopyWindow.h"
#include "platform/qt/UnscaledCopyWindow.h"

namespace zeto {

MirrorWindow::MirrorWindow(SaverWindow& source, QScreen* screen)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      source_(source),
      screen_(screen),
      shown_(source.DrawingSurface(), *screen) {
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

void MirrorWindow::Place() {
    shown_.ShowIn(LetterboxArea(source_.DrawingSurface().PixelSize(), size()));
}

void MirrorWindow::ShowDrawn(const QRect& drawn) {
    Place();
    // A pixel more around: a scaled copy's edge pixels take from their neighbours.
    update(shown_.InWidget(drawn, rect()).adjusted(-1, -1, 1, 1) & rect());
}

void MirrorWindow::paintEvent(QPaintEvent* event) {
    Place();
    QPainter painter(this);
    shown_.Paint(painter, event->rect(), false);
}

bool MirrorWindow::event(QEvent* event) {
    if (const std::optional<bool> passed = PassInputOn(source_, event)) {
        return *passed;
    }
    return QWidget::event(event);
}

ScreenMirrors::ScreenMirrors(SaverWindow& source) : source_(source) {
    for (QScreen* screen : QGuiApplication::screens()) {
        Add(screen);
    }
    added_ = QObject::connect(qGuiApp, &QGuiApplication::screenAdded,
                              [this](QScreen* screen) { Add(screen); });
    removed_ = QObject::connect(qGuiApp, &QGuiApplication::screenRemoved,
                                [this](QScreen* screen) { Remove(screen); });
    source_.SetRepaintHandler([this](const QRect& drawn) {
        for (auto& [screen, mirror] : mirrors_) {
            mirror->ShowDrawn(drawn);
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
    std::unique_ptr<ScreenCopy> mirror;
    if (ServerCopies(source_, *screen)) {
        mirror = std::make_unique<UnscaledCopyWindow>(source_, screen);
    } else if (ServerScales()) {
        mirror = std::make_unique<ScaledCopyWindow>(source_, screen);
    } else {
        mirror = std::make_unique<MirrorWindow>(source_, screen);
    }
    if (shown_) {
        mirror->ShowOnTop();
    }
    mirrors_.emplace(screen, std::move(mirror));
}

void ScreenMirrors::Remove(QScreen* screen) {
    mirrors_.erase(screen);
}

}  // namespace zeto
