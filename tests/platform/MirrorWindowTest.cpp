// A copy of the saver window on another screen: the same picture, scaled to fit, repainted only
// where the saver window's drawing changed.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <vector>

#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScreenMirrors.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

class MirrorWindowTest : public test::QtTest {};

// Notes the area of every paint event of the object it watches.
class PaintedAreas : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            areas.push_back(static_cast<QPaintEvent*>(event)->rect());
        }
        return false;
    }
    std::vector<QRect> areas;
};

void DrawAt(ImageSurface& surface, double x, const QString& text) {
    surface.SetCurrentX(x);
    surface.SetCurrentY(1440);
    surface.DrawText(text, LineEnd::Continue);
}

void RepaintAll(SaverWindow& window) {
    while (window.MillisecondsUntilRepaint() >= 0) {
        window.RepaintIfDue();
    }
}

TEST_F(MirrorWindowTest, ShowsThePictureAndRepaintsOnlyWhatChanged) {
    struct Case {
        const char* name;
        QSize mirror;
        QRect area;  // where the picture stands in the copy
    };
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const Case cases[] = {
        {"same size, one to one", screen, QRect(QPoint(0, 0), screen)},
        {"half the size", screen / 2, QRect(QPoint(0, 0), screen / 2)},
        {"another shape, letterboxed", QSize(screen.width() / 2, screen.height()),
         QRect(QPoint(0, screen.height() / 4), screen / 2)},
        {"three fifths", screen * 3 / 5, QRect(QPoint(0, 0), screen * 3 / 5)},
        {"larger, scaled up", screen * 3 / 2, QRect(QPoint(0, 0), screen * 3 / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaverWindow source;
        ImageSurface& surface = source.DrawingSurface();
        surface.SetBackColor(0x000080);
        surface.SetForeColor(0x00FFFF);
        surface.SetFont({QStringLiteral("ＭＳ ゴシック"), 48, false, false});
        MirrorWindow mirror(source, QGuiApplication::primaryScreen());
        mirror.setFixedSize(c.mirror);
        source.SetRepaintHandler([&mirror](const QRect& drawn) { mirror.ShowDrawn(drawn); });
        DrawAt(surface, 1440, QStringLiteral("円"));
        RepaintAll(source);

        const QImage shown = mirror.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = surface.Image().scaled(c.area.size() * mirror.devicePixelRatio());
        EXPECT_EQ(shown.copy(c.area), expected);
        if (c.area.top() > 0) {
            // Packed colours hold blue in the high byte: 0x000080 is a dark red.
            EXPECT_EQ(shown.pixel(0, 0), qRgb(0x80, 0, 0));
        }

        // Shown and painted; another character repaints only around itself.
        mirror.show();
        ASSERT_TRUE(test::RunEventsUntil([&mirror] { return mirror.isVisible(); }));
        test::RunEventsFor(20);
        PaintedAreas painted;
        mirror.installEventFilter(&painted);
        DrawAt(surface, 5 * 1440, QStringLiteral("8"));
        RepaintAll(source);
        ASSERT_TRUE(test::RunEventsUntil([&painted] { return !painted.areas.empty(); }));
        const QRect changed = painted.areas.back();
        EXPECT_LT(changed.width(), c.area.width() / 4);
        EXPECT_LT(changed.height(), c.area.height() / 4);
        EXPECT_TRUE(c.area.contains(changed.adjusted(1, 1, -1, -1)));
        // The whole copy as shown, the repainted box's edges too, is the picture scaled.
        EXPECT_TRUE(test::RunEventsUntil([&mirror] {
            return test::ShownPixels(mirror).convertToFormat(QImage::Format_RGB32) ==
                   mirror.grab().toImage().convertToFormat(QImage::Format_RGB32);
        }));
        mirror.removeEventFilter(&painted);
    }
}

}  // namespace
}  // namespace zeto
