// The screen-saver window: a borderless, topmost, full-screen widget whose backing store is the
// drawing surface, or the same drawing inside a window a screen-saver host hands over.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>

#include "platform/qt/ImageSurface.h"
#include "platform/qt/ShownSurface.h"
#include "platform/qt/SurfaceView.h"

class QPainter;
class QScreen;

namespace zeto {

class HostWindowPainter;

// The drawing surface of a window: its size in device pixels, its resolution, where it is shown,
// and the surface it lays out as.
struct SurfaceFit {
    QSize DevicePixels;
    double DotsPerInch = 0;
    // Logical pixels; the window's background colour fills around it.
    QRect Area;
    // A miniature is laid out as the full screen's surface, twips and text widths alike.
    QSize LayoutPixels;
    double LayoutDotsPerInch = 0;
};

// The surface of a window of `window` logical pixels on a screen of `screen`, in device pixels so
// glyphs are drawn at the device's resolution, at the logical DPI so twips keep their size. A
// window smaller than the screen gets a miniature of the full screen: laid out as the screen's
// surface, drawn at the size it is shown.
SurfaceFit FitSurface(QSize window, QSize screen, double logicalDotsPerInch,
                      double devicePixelRatio);

// Gives `surface` the size and layout `fit` asks for, blank.
void ResizeSurface(ImageSurface& surface, const SurfaceFit& fit);

class SaverWindow : public QWidget, public SurfaceView {
public:
    // Handed the text the key typed ("\r" for Return).
    using CharacterKeyHandler = std::function<void(const QString& text)>;
    // Handed the pointer position on the desktop, twips.
    using PointerMoveHandler = std::function<void(double x, double y)>;

    // Covers `screen`, the primary screen when null; the surface is the screen's size in device
    // pixels.
    explicit SaverWindow(QScreen* screen = nullptr);
    // Draws inside the host's X window `hostWindow`, filling it and following its size. The host
    // owns the session: the pictures go straight into its window, without a window of our own
    // that a window manager would be told about, raise or give the keyboard.
    explicit SaverWindow(WId hostWindow);
    ~SaverWindow() override;

    // The screen saver draws here; the window shows it. Lengths in twips are the screen's even in
    // a smaller window, so a preview is a miniature of the full screen.
    ImageSurface& DrawingSurface() { return surface_; }
    const ImageSurface& DrawingSurface() const { return surface_; }

    // Smaller than its screen, as in a settings program's preview pane.
    bool IsPreview() const;
    bool IsHosted() const { return hostWindow_ != 0; }

    void SetCharacterKeyHandler(CharacterKeyHandler handler) {
        onCharacterKey_ = std::move(handler);
    }
    void SetPointerMoveHandler(PointerMoveHandler handler) { onPointerMove_ = std::move(handler); }
    // Runs when the host's window has gone away.
    void SetHostGoneHandler(std::function<void()> handler) { onHostGone_ = std::move(handler); }
    // Runs after every repaint with what was drawn, surface pixels, so copies of the drawing on
    // other screens keep up.
    void SetRepaintHandler(std::function<void(const QRect&)> handler) {
        onRepaint_ = std::move(handler);
    }

    // Whether showing the window takes the keyboard focus.
    enum class Focus { Leave, Take };
    // Shows the window over the whole screen, above all others; a hosted window shows in its host.
    void ShowCovering(Focus focus);
    // A blank pointer over the window; a hosted window leaves the pointer to its host.
    void SetPointerHidden(bool hidden);

    void BeginDrawing() override;
    void EndDrawing() override;
    void RepaintIfDue() override;
    int MillisecondsUntilRepaint() const override;

    // Twips per logical pixel of the window, as pointer positions are given.
    double TwipsPerLogicalPixel() const;
    // Reports a pointer position on the desktop, logical pixels, to the pointer handler.
    void ReportPointer(QPointF globalPixels);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    // Draws `region` (logical pixels) of the window: the surface, shrunk in a preview, and the
    // bars around it.
    void Paint(QPainter& painter, const QRect& region);
    void ShowInHost();
    void PaintInHost(const QRect& area);
    void CoverScreen();
    void FollowHostSize();
    // A blank surface for the window at its present size.
    void FitSurfaceToWindow(double devicePixelRatio);
    QScreen* Screen() const;

    QPointer<QScreen> screen_;
    WId hostWindow_ = 0;
    // Qt wraps the host's window but never deletes the wrapper; deleting it leaves the window.
    std::unique_ptr<QWindow> host_;
    std::unique_ptr<HostWindowPainter> hostPainter_;
    // The host's window as drawn, device pixels; whether it holds the whole picture.
    QImage hostFrame_;
    bool shownInHost_ = false;
    // Between BeginDrawing and EndDrawing on the window's backing store.
    bool drawingInStore_ = false;
    QSize hostPixels_;
    QTimer hostSizeCheck_;
    ImageSurface surface_;
    ShownSurface shown_;
    CharacterKeyHandler onCharacterKey_;
    PointerMoveHandler onPointerMove_;
    std::function<void()> onHostGone_;
    std::function<void(const QRect&)> onRepaint_;
};

}  // namespace zeto
