// The screen-saver window: a borderless, topmost, full-screen widget whose backing store is the
// drawing surface, or the same drawing inside a window a screen-saver host hands over.
#include "platform/qt/SaverWindow.h"

#include <QBackingStore>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/qt/HostWindowPainter.h"
#include "platform/qt/X11Windows.h"

namespace zeto {

namespace {

// How often a hosted window asks for its host's size: hosts resize without telling children.
constexpr int kHostSizeCheckMilliseconds = 250;

QScreen* OrPrimary(QScreen* screen) {
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QSize DevicePixels(QSize logical, double ratio) {
    return QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                 static_cast<int>(std::lround(logical.height() * ratio)));
}

}  // namespace

SurfaceFit FitSurface(QSize window, QSize screen, double logicalDotsPerInch,
                      double devicePixelRatio) {
    const double scale = std::min({1.0, static_cast<double>(window.width()) / screen.width(),
                                   static_cast<double>(window.height()) / screen.height()});
    const double dotsPerInch = logicalDotsPerInch * devicePixelRatio;
    if (scale >= 1) {
        const QSize pixels = DevicePixels(window, devicePixelRatio);
        return {pixels, dotsPerInch, QRect(QPoint(0, 0), window), pixels, dotsPerInch};
    }
    // Laid out at the screen's size and drawn at the shown size: whole-pixel font sizes at a
    // shrunk resolution would measure differently and change the grid.
    const QSize shown(static_cast<int>(std::lround(screen.width() * scale)),
                      static_cast<int>(std::lround(screen.height() * scale)));
    const QPoint origin((window.width() - shown.width()) / 2,
                        (window.height() - shown.height()) / 2);
    const QSize layout = DevicePixels(screen, devicePixelRatio);
    const QSize pixels = DevicePixels(shown, devicePixelRatio);
    return {pixels, dotsPerInch * pixels.width() / layout.width(), QRect(origin, shown), layout,
            dotsPerInch};
}

void ResizeSurface(ImageSurface& surface, const SurfaceFit& fit) {
    surface.Resize(fit.DevicePixels, fit.DotsPerInch, fit.LayoutPixels, fit.LayoutDotsPerInch);
}

SaverWindow::SaverWindow(QScreen* screen)
    : QWidget(nullptr,
              // Tool keeps the window out of the task bar.
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      screen_(OrPrimary(screen)),
      surface_(QSize(1, 1), kStartDotsPerInch),
      shown_(surface_, *screen_) {
    // The image covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setScreen(screen_);
    CoverScreen();
    FitSurfaceToWindow(screen_->devicePixelRatio());
}

SaverWindow::SaverWindow(WId hostWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      hostWindow_(hostWindow),
      host_(QWindow::fromWinId(hostWindow)),
      surface_(QSize(1, 1), kStartDotsPerInch),
      shown_(surface_, *OrPrimary(host_->screen())) {
    // The widget itself is never shown: its pictures go straight into the host's window.
    hostPainter_ = std::make_unique<HostWindowPainter>(hostWindow, [this] { PaintInHost(rect()); });
    screen_ = OrPrimary(host_->screen());
    FollowHostSize();
    connect(&hostSizeCheck_, &QTimer::timeout, this, [this] { FollowHostSize(); });
    hostSizeCheck_.start(kHostSizeCheckMilliseconds);
}

QScreen* SaverWindow::Screen() const {
    return OrPrimary(screen_);
}

bool SaverWindow::IsPreview() const {
    return shown_.Area().width() < Screen()->geometry().width();
}

void SaverWindow::CoverScreen() {
    // Without a window manager showFullScreen alone leaves a 640x480 window: size it first.
    setGeometry(Screen()->geometry());
}

void SaverWindow::FollowHostSize() {
    const std::optional<QSize> pixels = NativeWindowSize(hostWindow_);
    if (!pixels) {
        hostSizeCheck_.stop();
        if (onHostGone_) {
            onHostGone_();
        }
        return;
    }
    if (pixels->isEmpty() || *pixels == hostPixels_) {
        return;
    }
    hostPixels_ = *pixels;
    const double ratio = host_->devicePixelRatio();
    const QSize logical(static_cast<int>(std::lround(pixels->width() / ratio)),
                        static_cast<int>(std::lround(pixels->height() / ratio)));
    setGeometry(QRect(QPoint(0, 0), logical));
    FitSurfaceToWindow(ratio);
}

void SaverWindow::FitSurfaceToWindow(double devicePixelRatio) {
    QScreen* screen = Screen();
    const SurfaceFit fit = FitSurface(size(), screen->geometry().size(),
                                      screen->logicalDotsPerInch(), devicePixelRatio);
    shown_.Fit(fit);
    if (IsHosted()) {
        // A surface of the host window's size is put in as it is; a miniature needs a frame
        // of the window's size to be shrunk into.
        hostFrame_ = surface_.PixelSize() == hostPixels_
                         ? QImage()
                         : QImage(hostPixels_, QImage::Format_RGB32);
        hostFrame_.setDevicePixelRatio(devicePixelRatio);
        shownInHost_ = false;
    }
    update();
}

void SaverWindow::ShowCovering(Focus focus) {
    if (IsHosted()) {
        ShowInHost();
        return;
    }
    CoverScreen();
    setAttribute(Qt::WA_ShowWithoutActivating, focus == Focus::Leave);
    // Full screen from the first map: on Wayland a plain show lets the compositor tile it.
    setScreen(Screen());
    showFullScreen();
    raise();
    if (focus == Focus::Take) {
        // Activation gives the keys to the window, with or without a window manager; no keyboard
        // grab, which would also hold the keys of any message box shown over the window.
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

void SaverWindow::SetPointerHidden(bool hidden) {
    if (IsHosted()) {
        return;
    }
    // The window covers the screen, so its cursor is the pointer the user sees.
    if (hidden) {
        setCursor(Qt::BlankCursor);
    } else {
        unsetCursor();
    }
}

void SaverWindow::BeginDrawing() {
    static const bool kStoreIsOneImage =
        QGuiApplication::platformName() == QLatin1String("xcb") ||
        QGuiApplication::platformName() == QLatin1String("offscreen");
    // A window shown at the surface's size draws straight into the memory it is shown from,
    // once Qt has sized that for it at the first paint.
    QBackingStore* store = backingStore();
    if (IsHosted() || IsPreview() || !isVisible() || store == nullptr) {
        return;
    }
    // A window with an alpha channel has its backing store cleared where Qt repaints, which
    // would wipe what was drawn. On Wayland the backing store turns over between buffers the
    // compositor holds, so only the X11 and offscreen stores, one image each, are drawn into.
    if (windowHandle() == nullptr || windowHandle()->format().hasAlpha() || !kStoreIsOneImage) {
        return;
    }
    // Qt sizes a new store at the first paint; sized now, the first picture is drawn where it
    // stays, and the surface never makes an image of its own.
    if (store->size().isEmpty()) {
        store->resize(size());
    }
    if (store->size() != size()) {
        return;
    }
    // An empty region: nothing to clear, and what changed is flushed when repainted.
    store->beginPaint(QRegion());
    drawingInStore_ = true;
    QPaintDevice* device = store->paintDevice();
    if (device != nullptr && device->devType() == QInternal::Image) {
        auto& image = *static_cast<QImage*>(device);
        if (surface_.CanDrawInto(image)) {
            surface_.DrawInto(image);
        }
    }
}

void SaverWindow::EndDrawing() {
    if (!std::exchange(drawingInStore_, false)) {
        return;
    }
    surface_.FinishDrawing();
    backingStore()->endPaint();
}

bool SaverWindow::event(QEvent* event) {
    // Qt makes a new backing store for a new size or screen at the next paint: keep the picture.
    if (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal) {
        surface_.DrawOnOwnImage();
    }
    return QWidget::event(event);
}

void SaverWindow::RepaintIfDue() {
    const std::optional<QRect> drawn = shown_.TakeDrawn();
    if (!drawn) {
        return;
    }
    const QRect due = shown_.InWidget(*drawn, rect());
    if (IsHosted()) {
        PaintInHost(shownInHost_ ? due : rect());
    } else {
        repaint(due);
    }
    if (onRepaint_) {
        onRepaint_(*drawn);
    }
}

int SaverWindow::MillisecondsUntilRepaint() const {
    return shown_.MillisecondsUntilRepaint();
}

double SaverWindow::TwipsPerLogicalPixel() const {
    return surface_.TwipsPerPixel() / shown_.WidgetPixelsPerImagePixel();
}

void SaverWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Drawn straight into the backing store, the picture is there already.
    if (!surface_.DrawsInto(painter.paintEngine()->paintDevice())) {
        Paint(painter, event->rect());
    }
}

SaverWindow::~SaverWindow() = default;

void SaverWindow::ShowInHost() {
    shownInHost_ = false;
    PaintInHost(rect());
}

void SaverWindow::PaintInHost(const QRect& area) {
    if (hostPixels_.isEmpty()) {
        return;
    }
    const bool whole = hostFrame_.isNull();
    if (!whole) {
        QPainter painter(&hostFrame_);
        Paint(painter, area);
    }
    const double ratio = host_->devicePixelRatio();
    const QRect pixels = Scaled(QRectF(area), ratio).toAlignedRect();
    // A window the pictures cannot go into stays as the host left it; it is tried whole again.
    const bool put = hostPainter_->Put(whole ? surface_.Image() : hostFrame_, pixels);
    shownInHost_ = put && (shownInHost_ || area == rect());
}

void SaverWindow::Paint(QPainter& painter, const QRect& region) {
    shown_.Paint(painter, region, IsPreview());
}

void SaverWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that type nothing (Shift, Ctrl, arrows, function keys) do not count, nor Delete, which
    // Qt gives the text DEL although it types nothing in a text, nor Alt with a letter, which X11
    // gives the letter although on Windows it types nothing.
    const QString text = event->text();
    if (!text.isEmpty() && text != QStringLiteral("\x7f") &&
        !event->modifiers().testFlag(Qt::AltModifier) && onCharacterKey_) {
        onCharacterKey_(text);
    }
}

void SaverWindow::mouseMoveEvent(QMouseEvent* event) {
    ReportPointer(event->globalPosition());
}

// The window appears under the pointer: where it stands is the first position, so the first
// movement already counts.
void SaverWindow::enterEvent(QEnterEvent* event) {
    ReportPointer(event->globalPosition());
}

void SaverWindow::ReportPointer(QPointF globalPixels) {
    if (onPointerMove_) {
        const double twips = TwipsPerLogicalPixel();
        onPointerMove_(globalPixels.x() * twips, globalPixels.y() * twips);
    }
}

}  // namespace zeto
