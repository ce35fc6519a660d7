// The saver window at device pixel ratio 2 (or as QT_SCALE_FACTOR says): glyphs at full device
// resolution, twips unchanged, and a glyph drawn again in the background colour leaves no trace on
// the shown pixels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "ScaleFactor.h"
#include "platform/qt/SaverWindow.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

// QtTest supplies the application that the window and screen need.
class HiDpiSaverWindowTest : public test::QtTest {};

QImage Shown(SaverWindow& window) {
    // Repaints until nothing is pending, so the grab below holds every drawing made so far.
    while (window.MillisecondsUntilRepaint() >= 0) {
        window.RepaintIfDue();
    }
    // Converted to RGB32 so it can be compared with the surface's image.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int PixelsNot(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced on both sides, so only the colour decides whether a pixel differs.
            count += (image.pixel(x, y) | 0xFF000000) != (colour | 0xFF000000) ? 1 : 0;
        }
    }
    return count;
}

// A picture scaled up from half the resolution repeats every pixel in a 2 x 2 block.
bool IsPixelDoubled(const QImage& image) {
    // Steps in 2 x 2 blocks; `y + 1 < height` and `x + 1 < width` skip a last odd row or column.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            // One block whose four pixels differ is enough to show the picture was not scaled up.
            if (image.pixel(x + 1, y) != pixel || image.pixel(x, y + 1) != pixel ||
                image.pixel(x + 1, y + 1) != pixel) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(HiDpiSaverWindowTest, TheBackingImageHasTheDevicePixelsAndTwipsStayLogical) {
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    QScreen& screen = *QGuiApplication::primaryScreen();
    ASSERT_DOUBLE_EQ(screen.devicePixelRatio(), test::kScaleFactor);
    const ImageSurface& surface = window.DrawingSurface();
    EXPECT_EQ(surface.Image().size(), screen.geometry().size() * test::kScaleFactor);
    // 1440 twips per inch over the logical dots per inch: at 96 dots per inch, 15 twips per
    // logical pixel.
    const double twipsPerLogicalPixel = 1440 / screen.logicalDotsPerInch();
    // Within a device pixel: a fractional ratio rounds the device pixels of a whole screen.
    EXPECT_NEAR(surface.ScaleWidth(), screen.geometry().width() * twipsPerLogicalPixel,
                surface.TwipsPerPixel());
    EXPECT_NEAR(surface.ScaleHeight(), screen.geometry().height() * twipsPerLogicalPixel,
                surface.TwipsPerPixel());
    // The tolerance is one logical pixel's twips spread over the screen's width.
    EXPECT_NEAR(window.TwipsPerLogicalPixel(), twipsPerLogicalPixel,
                twipsPerLogicalPixel / screen.geometry().width());
}

TEST_F(HiDpiSaverWindowTest, GlyphsShowAtFullResolutionAndEraseExactly) {
    constexpr QRgb kNavy = qRgb(0, 0, 128);
    const FontSpec faces[] = {{QStringLiteral("ＭＳ Ｐゴシック"), 36, false, false},
                              {QStringLiteral("ＭＳ 明朝"), 11, false, true},
                              {QStringLiteral("ＭＳ Ｐゴシック"), 72, true, false}};
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    ImageSurface& surface = window.DrawingSurface();
    // The erase below must leave no pixel other than kNavy, so this packed value shows as qRgb(0,
    // 0, 128).
    surface.SetBackColor(0x800000);
    for (const FontSpec& face : faces) {
        SCOPED_TRACE(face.Name.toStdString() + " " + std::to_string(face.Size));
        surface.SetFont(face);
        surface.SetCurrentX(1000);
        surface.SetCurrentY(700);
        surface.SetForeColor(0x00C8FF);
        surface.DrawText(QStringLiteral("円8Ag"), LineEnd::Continue);
        const QImage drawn = Shown(window);
        ASSERT_EQ(drawn.size(), surface.Image().size());
        // The window shows the backing image pixel for pixel, with no resampling.
        EXPECT_EQ(drawn, surface.Image());
        EXPECT_GT(PixelsNot(drawn, kNavy), 0);
        // Glyph edges drawn at device resolution break the 2 x 2 pattern that a picture scaled up
        // from logical pixels would keep.
        EXPECT_FALSE(IsPixelDoubled(drawn));

        surface.SetCurrentX(1000);
        surface.SetCurrentY(700);
        // Drawing the same text in the same place in the background colour must cover every pixel
        // the first drawing touched, antialiased edges included.
        surface.SetForeColor(0x800000);
        surface.DrawText(QStringLiteral("円8Ag"), LineEnd::Continue);
        EXPECT_EQ(PixelsNot(Shown(window), kNavy), 0);
    }
}

}  // namespace
}  // namespace zeto
