// How a widget shows a drawing surface: fitted to the widget, shrunk into its area with bars of
// the background colour around, and repainted at most once per display refresh.
#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <optional>

#include "platform/qt/ImageSurface.h"

class QPainter;
class QScreen;

namespace zeto {

struct SurfaceFit;

class ShownSurface {
public:
    // Paced by the refresh rate of `screen`.
    ShownSurface(ImageSurface& surface, const QScreen& screen);

    // Gives the surface the size and resolution `fit` asks for, blank, shown in its area.
    void Fit(const SurfaceFit& fit);
    // Shows the picture in `area` of the widget, logical pixels.
    void ShowIn(const QRect& area);
    // Where the picture stands in the widget, logical pixels.
    QRect Area() const { return area_; }
    double WidgetPixelsPerImagePixel() const { return widgetPixelsPerImagePixel_; }

    // Milliseconds until TakeDrawn hands out what is pending; -1 when nothing is.
    int MillisecondsUntilRepaint() const;
    // What was drawn since the last repaint, in the image's pixels, once a display refresh has
    // passed since it.
    std::optional<QRect> TakeDrawn();
    // `drawn`, in the image's pixels, as pixels of the widget: all of `widget` when the whole
    // image changed, so a new background colour reaches the bars too.
    QRect InWidget(const QRect& drawn, const QRect& widget) const;
    // TakeDrawn, in the widget's pixels.
    std::optional<QRect> TakeRepaint(const QRect& widget);

    // Draws `region` of the widget: the picture, shrunk smoothly when `smooth`, and the bars.
    void Paint(QPainter& painter, const QRect& region, bool smooth) const;

private:
    ImageSurface& surface_;
    QRect area_;
    double widgetPixelsPerImagePixel_ = 1;
    int refreshMilliseconds_;
    QElapsedTimer sinceRepaint_;
};

// Where a picture of `picture`'s shape stands in a widget of `widget`, as large as fits, centred.
QRect LetterboxArea(QSize picture, QSize widget);

// `rect` with every coordinate times `factor`.
QRectF Scaled(const QRectF& rect, double factor);

}  // namespace zeto
