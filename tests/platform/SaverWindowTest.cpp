// The screen-saver window: placement, painting the backing image, keys and pointer moves.
#include "platform/qt/SaverWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScreen>
#include <optional>
#include <vector>

#include "support/QtTestApp.h"

namespace zeto {
namespace {

class SaverWindowTest : public test::QtTest {};

// sendEvent delivers synchronously, so any handler has already run when Press returns.
void Press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &event);
}

// A release reports no buttons held, since the button has just been let go; a press or move
// reports the one button given.
void SendMouse(QWidget& widget, QEvent::Type type, QPointF position, Qt::MouseButton button) {
    QMouseEvent event(type, position, widget.mapToGlobal(position), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST_F(SaverWindowTest, CoversTheScreenBorderlessOnTopAndOutOfTheTaskBar) {
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.geometry(), screen);
    EXPECT_TRUE(window.isVisible());
    // The drawing surface's image has the screen's size in pixels.
    EXPECT_EQ(window.DrawingSurface().Image().size(), screen.size());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // The window type is a value within the masked bits, not a set of flags, so the type must
    // equal Tool exactly rather than merely share bits with it.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(window.hasMouseTracking());
}

TEST_F(SaverWindowTest, ShowsWhatWasDrawnOnceTheRepaintIsDue) {
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    ImageSurface& surface = window.DrawingSurface();
    surface.SetBackColor(0x000080);
    surface.SetForeColor(0x00FFFF);
    surface.SetFont({QStringLiteral("ＭＳ Ｐゴシック"), 48, false, false});
    surface.DrawText(QStringLiteral("円"), LineEnd::Continue);
    // Drawing leaves a repaint pending, which a non-negative wait shows.
    ASSERT_GE(window.MillisecondsUntilRepaint(), 0);

    // The loop calls RepaintIfDue until the wait turns negative, meaning the pending repaint has
    // run.
    while (window.MillisecondsUntilRepaint() >= 0) {
        window.RepaintIfDue();
    }
    // The grab is converted to RGB32 to compare it with the surface's image pixel for pixel.
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, surface.Image());
}

void DrawCharacter(ImageSurface& surface) {
    surface.SetBackColor(0x000080);
    surface.SetForeColor(0x00FFFF);
    surface.SetFont({QStringLiteral("ＭＳ Ｐゴシック"), 48, false, false});
    // 1440 twips is one inch from the left edge; the reference surface is built with 1440 /
    // TwipsPerPixel as its second argument, so both draw at the same place.
    surface.SetCurrentX(1440);
    surface.DrawText(QStringLiteral("円"), LineEnd::Continue);
}

// The picture is held once: the window's backing store is the surface, and what it shows is what
// a surface of its own would hold. A new size gives the picture back to an image of its own
// before Qt makes a new backing store.
TEST_F(SaverWindowTest, DrawsStraightIntoTheMemoryItIsShownFromAndKeepsThePictureOnAResize) {
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    // Waits until Qt's backing store has the window's size before the surface is checked against
    // it.
    ASSERT_TRUE(
        test::RunEventsUntil([&window] { return window.backingStore()->size() == window.size(); }));
    ImageSurface& surface = window.DrawingSurface();
    // A separate surface of the same size draws the same character and serves as the reference for
    // what the window shows.
    ImageSurface expected(surface.Image().size(), 1440 / surface.TwipsPerPixel());
    DrawCharacter(expected);

    // Between BeginDrawing and EndDrawing the surface paints into the backing store's own device,
    // as the DrawsInto check below confirms.
    window.BeginDrawing();
    DrawCharacter(surface);
    window.EndDrawing();
    EXPECT_TRUE(surface.DrawsInto(window.backingStore()->paintDevice()));
    EXPECT_EQ(surface.Image().convertToFormat(QImage::Format_RGB32), expected.Image());
    while (window.MillisecondsUntilRepaint() >= 0) {
        window.RepaintIfDue();
    }
    EXPECT_EQ(window.grab().toImage().convertToFormat(QImage::Format_RGB32), expected.Image());

    // After the resize the surface no longer draws into the backing store, yet its image still
    // equals the reference.
    window.resize(window.size() / 2);
    EXPECT_FALSE(surface.DrawsInto(window.backingStore()->paintDevice()));
    EXPECT_EQ(surface.Image(), expected.Image());
}

// Keys with the texts X11 gives them.
TEST_F(SaverWindowTest, OnlyKeysThatTypeACharacterReachTheHandler) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool delivered;
    };
    // Alt combinations and Delete carry text but must not reach the handler, and keys with empty
    // text never do.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", true},
        {Qt::Key_Return, Qt::NoModifier, "\r", true},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", true},
        {Qt::Key_Space, Qt::NoModifier, " ", true},
        {Qt::Key_Tab, Qt::NoModifier, "\t", true},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", true},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", true},
        {Qt::Key_C, Qt::ControlModifier, "\x03", true},
        {Qt::Key_A, Qt::ShiftModifier, "A", true},
        {Qt::Key_A, Qt::AltModifier, "a", false},
        {Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, "A", false},
        {Qt::Key_5, Qt::AltModifier, "5", false},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", false},
        {Qt::Key_Delete, Qt::KeypadModifier, "\x7f", false},
        {Qt::Key_Insert, Qt::NoModifier, "", false},
        {Qt::Key_Left, Qt::NoModifier, "", false},
        {Qt::Key_Right, Qt::NoModifier, "", false},
        {Qt::Key_Up, Qt::NoModifier, "", false},
        {Qt::Key_Down, Qt::NoModifier, "", false},
        {Qt::Key_Shift, Qt::NoModifier, "", false},
        {Qt::Key_Control, Qt::NoModifier, "", false},
        {Qt::Key_F1, Qt::NoModifier, "", false},
    };
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    for (const Case& c : cases) {
        // The trace names the key combination in Qt's readable form, so a failure shows which case
        // broke.
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        std::optional<QString> typed;
        // A new optional for each case: the handler sets it only when called, so an empty one
        // means the key was filtered out.
        window.SetCharacterKeyHandler([&typed](const QString& text) { typed = text; });
        Press(window, c.key, c.modifiers, QString::fromLatin1(c.text));
        if (c.delivered) {
            EXPECT_EQ(typed, QString::fromLatin1(c.text));
        } else {
            EXPECT_FALSE(typed.has_value());
        }
    }
}

TEST_F(SaverWindowTest, PointerMovesArriveInTwipsAndClicksDoNot) {
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    std::vector<QPointF> moves;
    window.SetPointerMoveHandler([&moves](double x, double y) { moves.emplace_back(x, y); });

    // A press and release at the same spot must report no move.
    SendMouse(window, QEvent::MouseButtonPress, QPointF(3, 4), Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, QPointF(3, 4), Qt::LeftButton);
    EXPECT_TRUE(moves.empty());

    SendMouse(window, QEvent::MouseMove, QPointF(10, 20), Qt::NoButton);
    const double twips = window.DrawingSurface().TwipsPerPixel();
    ASSERT_EQ(moves.size(), 1u);
    // A move to pixel (10, 20) is reported as 10 and 20 times TwipsPerPixel; at 15 twips per pixel
    // that would be 150 and 300.
    EXPECT_DOUBLE_EQ(moves[0].x(), 10 * twips);
    EXPECT_DOUBLE_EQ(moves[0].y(), 20 * twips);
}

}  // namespace
}  // namespace zeto
