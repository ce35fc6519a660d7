// How a widget shows a drawing surface.
#include "platform/qt/ShownSurface.h"

#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/gui/ColorConversion.h"
#include "platform/qt/SaverWindow.h"

namespace zeto {

namespace {

// One display refresh, ms; 60 Hz when the screen does not say.
int RefreshMilliseconds(const QScreen& screen) {
    const double hertz = screen.refreshRate();
    return hertz > 0 ? std::max(1, static_cast<int>(std::lround(1000 / hertz))) : 16;
}

}  // namespace

QRectF Scaled(const QRectF& rect, double factor) {
    return QRectF(rect.x() * factor, rect.y() * factor, rect.width() * factor,
                  rect.height() * factor);
}

ShownSurface::ShownSurface(ImageSurface& surface, const QScreen& screen)
    : surface_(surface), refreshMilliseconds_(RefreshMilliseconds(screen)) {
    sinceRepaint_.start();
}

QRect LetterboxArea(QSize picture, QSize widget) {
    const QSize shown = picture.scaled(widget, Qt::KeepAspectRatio);
    return QRect(
        QPoint((widget.width() - shown.width()) / 2, (widget.height() - shown.height()) / 2),
        shown);
}

void ShownSurface::Fit(const SurfaceFit& fit) {
    ResizeSurface(surface_, fit);
    ShowIn(fit.Area);
}

void ShownSurface::ShowIn(const QRect& area) {
    area_ = area;
    widgetPixelsPerImagePixel_ =
        static_cast<double>(area_.width()) / std::max(1, surface_.PixelSize().width());
}

int ShownSurface::MillisecondsUntilRepaint() const {
    if (surface_.DirtyArea().isEmpty()) {
        return -1;
    }
    return static_cast<int>(std::max<qint64>(0, refreshMilliseconds_ - sinceRepaint_.elapsed()));
}

std::optional<QRect> ShownSurface::TakeDrawn() {
    if (MillisecondsUntilRepaint() != 0) {
        return std::nullopt;
    }
    sinceRepaint_.restart();
    return surface_.TakeDirtyArea();
}

QRect ShownSurface::InWidget(const QRect& drawn, const QRect& widget) const {
    if (drawn == QRect(QPoint(0, 0), surface_.PixelSize())) {
        return widget;
    }
    return Scaled(drawn, widgetPixelsPerImagePixel_).toAlignedRect().translated(area_.topLeft());
}

std::optional<QRect> ShownSurface::TakeRepaint(const QRect& widget) {
    const std::optional<QRect> drawn = TakeDrawn();
    if (!drawn) {
        return std::nullopt;
    }
    return InWidget(*drawn, widget);
}

void ShownSurface::Paint(QPainter& painter, const QRect& region, bool smooth) const {
    // A picture not drawn on yet is its colour, bars and all: its image need not be made.
    if (surface_.Blank()) {
        painter.fillRect(region, ToQColor(surface_.BackColor()));
        return;
    }
    // The image holds device pixels: copied one to one onto the device, or scaled.
    if (smooth) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // The whole picture, clipped, in whole device pixels: drawn apart, a part would be sampled
    // from another origin than the whole, and a fractional device pixel ratio would move its
    // edges; its pixels would differ from the same ones drawn whole.
    const double ratio = painter.device()->devicePixelRatio();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setClipRect(Scaled(QRectF(region & area_), ratio).toAlignedRect(), Qt::IntersectClip);
    painter.drawImage(Scaled(QRectF(area_), ratio).toRect(), surface_.Image());
    painter.restore();
    // A miniature in a widget of another shape stands on its background colour.
    const QRegion around = QRegion(region) - QRegion(area_);
    for (const QRect& bar : around) {
        painter.fillRect(bar, ToQColor(surface_.BackColor()));
    }
}

}  // namespace zeto
