// The image-backed drawing surface: twips, pen movement, exact erase and recolour, fills.
#include "platform/qt/ImageSurface.h"

#include <gtest/gtest.h>
#include <QColor>
#include <vector>

#include "support/QtTestApp.h"

namespace zeto {
namespace {

// Packed colours keep red in the low byte and blue in the high byte.
constexpr PackedColor kBack = 0x402010;  // blue 0x40, green 0x20, red 0x10
constexpr PackedColor kFore = 0x33CCFF;
constexpr PackedColor kOther = 0x00FF00;

// Unpacks the bytes into Qt's order: 0x402010 gives red 0x10, green 0x20, blue 0x40.
QRgb ToRgb(PackedColor color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Opaque RGB32 pixels, compared without the unused alpha byte.
QRgb PixelAt(const QImage& image, int x, int y) {
    // Forcing alpha to 0xFF makes two pixels compare equal whatever the unused byte holds.
    return image.pixel(x, y) | 0xFF000000;
}

// Scans in row-major order, so two lists are equal only when exactly the same points, in the same
// order, differ from the colour.
std::vector<QPoint> PixelsNot(const QImage& image, QRgb colour) {
    std::vector<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The colour gets the same forced alpha as the pixel, so a colour given without alpha
            // still matches.
            if (PixelAt(image, x, y) != (colour | 0xFF000000)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

// Walks a's size, so b must be at least as large as a.
int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += PixelAt(a, x, y) != PixelAt(b, x, y) ? 1 : 0;
        }
    }
    return count;
}

// Bold and italic are off unless asked for.
FontSpec Gothic(int points, bool bold = false, bool italic = false) {
    return {QStringLiteral("ＭＳ Ｐゴシック"), points, bold, italic};
}

class ImageSurfaceTest : public test::QtTest {};

TEST_F(ImageSurfaceTest, ScaleIsThePixelSizeInTwipsAtTheGivenDpi) {
    struct Case {
        double dpi;
        double twipsPerPixel;
    };
    // A twip is 1/1440 inch, so at 96 dpi one pixel is 1440 / 96 = 15 twips; 120 dpi gives 12 and
    // 144 dpi gives 10.
    for (const Case& c : {Case{96, 15}, Case{120, 12}, Case{144, 10}}) {
        SCOPED_TRACE(c.dpi);
        ImageSurface surface(QSize(1280, 720), c.dpi);
        EXPECT_DOUBLE_EQ(surface.TwipsPerPixel(), c.twipsPerPixel);
        // The scale sizes are pixels times twips per pixel: 1280 × 15 = 19200 twips wide at 96
        // dpi.
        EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 1280 * c.twipsPerPixel);
        EXPECT_DOUBLE_EQ(surface.ScaleHeight(), 720 * c.twipsPerPixel);
    }
}

TEST_F(ImageSurfaceTest, ThePenInTwipsPlacesTheGlyphInPixels) {
    for (double dpi : {96.0, 120.0}) {
        SCOPED_TRACE(dpi);
        // Moving the pen by 10 × twipsPerPixel twips is exactly 10 pixels, so the moved glyph has
        // to land on a whole-pixel offset with no rounding.
        const double twipsPerPixel = 1440 / dpi;
        ImageSurface atOrigin(QSize(200, 200), dpi);
        ImageSurface moved(QSize(200, 200), dpi);
        for (ImageSurface* surface : {&atOrigin, &moved}) {
            surface->SetBackColor(kBack);
            surface->SetForeColor(kFore);
            surface->SetFont(Gothic(24));
        }
        moved.SetCurrentX(10 * twipsPerPixel);
        moved.SetCurrentY(20 * twipsPerPixel);
        // Both surfaces draw the same character in the same colours and font; only the pen
        // position differs.
        atOrigin.DrawText(QStringLiteral("円"), LineEnd::Continue);
        moved.DrawText(QStringLiteral("円"), LineEnd::Continue);

        // The glyph drawn at the origin, shifted by (10, 20), must match the moved glyph pixel for
        // pixel, edges included.
        std::vector<QPoint> expected = PixelsNot(atOrigin.Image(), ToRgb(kBack));
        ASSERT_FALSE(expected.empty());
        for (QPoint& point : expected) {
            point += QPoint(10, 20);
        }
        EXPECT_EQ(PixelsNot(moved.Image(), ToRgb(kBack)), expected);
    }
}

TEST_F(ImageSurfaceTest, RedrawingInAnotherColourRecoloursAndInBackColorErasesExactly) {
    struct Case {
        int points;
        const char* text;
        bool bold;
        bool italic;
    };
    // Small and very large sizes, bold and italic, a digit, a kanji and text with a dot.
    const Case cases[] = {
        {12, "7", false, false},   {12, "円", false, false}, {300, "7", false, false},
        {300, "円", false, false}, {48, "円", true, true},   {48, "3.14", false, true},
        {300, "7", true, false},   {300, "円", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << " pt " << c.text);
        // At 96 dpi the pen at (150, 75) twips stands at pixel (10, 5).
        ImageSurface surface(QSize(700, 500), 96);
        surface.SetBackColor(kBack);
        surface.SetFont(Gothic(c.points, c.bold, c.italic));
        // Copied before any text is drawn, so the final erase can be compared with the untouched
        // background.
        const QImage blank = surface.Image().copy();
        const QString text = QString::fromUtf8(c.text);
        const auto drawAtPen = [&](PackedColor colour) {
            surface.SetCurrentX(150);
            surface.SetCurrentY(75);
            surface.SetForeColor(colour);
            surface.DrawText(text, LineEnd::Continue);
        };

        drawAtPen(kFore);
        const std::vector<QPoint> glyph = PixelsNot(surface.Image(), ToRgb(kBack));
        // Every pixel the glyph changed must be exactly the foreground colour, with no blended
        // edge pixels; exact recolour and erase below depend on this.
        ASSERT_FALSE(glyph.empty());
        for (const QPoint& point : glyph) {
            ASSERT_EQ(PixelAt(surface.Image(), point.x(), point.y()), ToRgb(kFore));
        }

        drawAtPen(kOther);
        // Redrawing in another colour must cover the very same pixels, no more and no fewer.
        EXPECT_EQ(PixelsNot(surface.Image(), ToRgb(kBack)), glyph);
        for (const QPoint& point : glyph) {
            ASSERT_EQ(PixelAt(surface.Image(), point.x(), point.y()), ToRgb(kOther));
        }

        drawAtPen(kBack);
        // Drawing in the back colour must restore every pixel, leaving no difference from the
        // blank copy.
        EXPECT_EQ(DifferingPixels(surface.Image(), blank), 0);
    }
}

// The Japanese faces have no bold style of their own; bold must still be drawn at every size.
TEST_F(ImageSurfaceTest, BoldThickensFacesWithoutABoldStyle) {
    struct Case {
        const char* face;
        int points;
    };
    const Case cases[] = {
        {"ＭＳ Ｐゴシック", 12}, {"ＭＳ Ｐゴシック", 48}, {"ＭＳ Ｐゴシック", 300},
        {"ＭＳ 明朝", 300},      {"IPAGothic", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.face << " " << c.points << " pt");
        // Draws "7円" on a fresh surface and counts the pixels that are not background.
        const auto glyphPixels = [&](bool bold) {
            ImageSurface surface(QSize(900, 500), 96);
            surface.SetBackColor(kBack);
            surface.SetForeColor(kFore);
            surface.SetFont({QString::fromUtf8(c.face), c.points, bold, false});
            surface.DrawText(QStringLiteral("7円"), LineEnd::Continue);
            return PixelsNot(surface.Image(), ToRgb(kBack)).size();
        };
        const std::size_t regular = glyphPixels(false);
        ASSERT_GT(regular, 0u);
        // Bold must add more than a tenth: with 1000 regular pixels, at least 1101 bold ones.
        EXPECT_GT(glyphPixels(true), regular * 11 / 10);
    }
}

TEST_F(ImageSurfaceTest, MeasuresGrowWithTheFontSize) {
    ImageSurface surface(QSize(100, 100), 96);
    // Starting at zero lets the first size pass the growth checks with any positive measure.
    double lastWidth = 0;
    double lastLine = 0;
    for (int points : {9, 12, 24, 72}) {
        SCOPED_TRACE(points);
        surface.SetFont(Gothic(points));
        const double width = surface.TextWidth(QStringLiteral("円"));
        const double line = surface.LineHeight();
        EXPECT_GT(width, lastWidth);
        EXPECT_GT(line, lastLine);
        // A full-width character is about one em wide; a line at least one em high.
        EXPECT_NEAR(width, points * 20.0, points * 20.0 * 0.15);
        // For example at 12 points the line must be at least 228 twips high.
        EXPECT_GE(line, points * 20.0 * 0.95);
        lastWidth = width;
        lastLine = line;
    }
    // Empty text measures zero whatever font is set.
    EXPECT_DOUBLE_EQ(surface.TextWidth(QString()), 0);
}

TEST_F(ImageSurfaceTest, DrawTextMovesThePen) {
    ImageSurface surface(QSize(400, 300), 96);
    surface.SetFont(Gothic(12));
    surface.SetCurrentX(30);
    surface.SetCurrentY(45);
    const QString text = QStringLiteral("31円");

    surface.DrawText(text, LineEnd::Continue);
    // Continue moves the pen right by exactly the measured width and keeps it on the same line.
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 30 + surface.TextWidth(text));
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 45);

    surface.DrawText(text, LineEnd::EndLine);
    // EndLine sends X back to zero and moves Y down by one line height from where the first draw
    // left it.
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 45 + surface.LineHeight());
}

TEST_F(ImageSurfaceTest, EmptyTextOnlyMovesThePenToTheNextLine) {
    ImageSurface surface(QSize(100, 100), 96);
    surface.SetFont(Gothic(12));
    surface.SetCurrentX(300);
    surface.SetCurrentY(150);
    // Empties the dirty area first, so the final check sees only what the two empty draws marked.
    surface.TakeDirtyArea();
    const QImage before = surface.Image().copy();

    surface.DrawText(QString(), LineEnd::Continue);
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 300);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 150);

    surface.DrawText(QString(), LineEnd::EndLine);
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 150 + surface.LineHeight());
    // Neither empty draw changed a pixel or marked any area.
    EXPECT_EQ(DifferingPixels(surface.Image(), before), 0);
    EXPECT_TRUE(surface.DirtyArea().isEmpty());
}

TEST_F(ImageSurfaceTest, SetBackColorFillsAtOnceInPackedOrder) {
    struct Case {
        PackedColor packed;
        QRgb rgb;
    };
    ImageSurface surface(QSize(40, 30), 96);
    // Red sits in the low byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
    for (const Case& c :
         {Case{0x0000FF, qRgb(255, 0, 0)}, Case{0x00FF00, qRgb(0, 255, 0)},
          Case{0xFF0000, qRgb(0, 0, 255)}, Case{0x402010, qRgb(0x10, 0x20, 0x40)}}) {
        SCOPED_TRACE(c.packed);
        surface.SetBackColor(c.packed);
        EXPECT_EQ(surface.BackColor(), c.packed);
        EXPECT_TRUE(PixelsNot(surface.Image(), c.rgb).empty());
        // Each change of back colour marks the whole 40 by 30 image, and taking the area empties
        // it for the next case.
        EXPECT_EQ(surface.TakeDirtyArea(), QRect(0, 0, 40, 30));
    }
}

TEST_F(ImageSurfaceTest, ClsFillsWithBackColorAndReturnsThePenHome) {
    ImageSurface surface(QSize(200, 100), 96);
    surface.SetBackColor(kBack);
    surface.SetFont(Gothic(24));
    // EndLine leaves the pen one line down, and X is then moved too, so Clear has to reset both
    // coordinates.
    surface.DrawText(QStringLiteral("円円"), LineEnd::EndLine);
    surface.SetCurrentX(500);
    ASSERT_FALSE(PixelsNot(surface.Image(), ToRgb(kBack)).empty());

    surface.Clear();
    EXPECT_TRUE(PixelsNot(surface.Image(), ToRgb(kBack)).empty());
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 0);
}

TEST_F(ImageSurfaceTest, DirtyAreaCoversEveryChangedPixel) {
    ImageSurface surface(QSize(500, 300), 96);
    surface.SetBackColor(kBack);
    // Takes the area of the background fill, so only the text's dirty area is examined below.
    surface.TakeDirtyArea();
    for (const FontSpec& font : {Gothic(12), Gothic(100, true, true), Gothic(60, false, true)}) {
        SCOPED_TRACE(font.Size);
        surface.SetFont(font);
        // 1500 and 600 twips are pixel (100, 40) at 96 dpi.
        surface.SetCurrentX(1500);
        surface.SetCurrentY(600);
        surface.SetForeColor(kFore);
        surface.DrawText(QStringLiteral("f円j"), LineEnd::Continue);
        const QRect dirty = surface.TakeDirtyArea();
        // Every pixel that differs from the background, bold and italic edges included, must lie
        // inside the reported rectangle.
        for (const QPoint& point : PixelsNot(surface.Image(), ToRgb(kBack))) {
            ASSERT_TRUE(dirty.contains(point)) << point.x() << "," << point.y();
        }
        // Taking the dirty area leaves it empty.
        EXPECT_TRUE(surface.DirtyArea().isEmpty());
        // Clearing and taking the area again reset the image and the dirty area before the next
        // font.
        surface.Clear();
        surface.TakeDirtyArea();
    }
}

// Only what was drawn needs the background again, and only that reaches the window; a new colour
// or size takes the whole image.
TEST_F(ImageSurfaceTest, AClearRefillsOnlyWhatWasDrawnWhileTheColourStays) {
    struct Case {
        const char* name;
        void (*clear)(ImageSurface&);
        bool whole;
    };
    // Clear and setting the colour already in use refill only the drawn rectangle; a new colour or
    // a resize refill the whole image.
    const Case cases[] = {
        {"clear", [](ImageSurface& s) { s.Clear(); }, false},
        {"same colour", [](ImageSurface& s) { s.SetBackColor(kBack); }, false},
        {"new colour", [](ImageSurface& s) { s.SetBackColor(kOther); }, true},
        {"resize", [](ImageSurface& s) { s.Resize(QSize(600, 400), 96); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSurface surface(QSize(600, 400), 96);
        surface.SetBackColor(kBack);
        surface.SetFont(Gothic(48, true, true));
        surface.TakeDirtyArea();
        // 3000 and 1500 twips are pixel (200, 100), well inside the 600 by 400 image.
        surface.SetCurrentX(3000);
        surface.SetCurrentY(1500);
        surface.DrawText(QStringLiteral("円7"), LineEnd::Continue);
        const QRect drawn = surface.TakeDirtyArea();
        ASSERT_FALSE(drawn.isEmpty());
        // A narrow drawn box keeps a partial refill distinguishable from a whole-image one.
        ASSERT_LT(drawn.width(), 300);

        c.clear(surface);
        const QRect refilled = surface.TakeDirtyArea();
        if (c.whole) {
            EXPECT_EQ(refilled, surface.Image().rect());
        } else {
            // The refill must be exactly the rectangle that was drawn, and afterwards the whole
            // image shows the back colour.
            EXPECT_EQ(refilled, drawn);
            EXPECT_TRUE(PixelsNot(surface.Image(), ToRgb(kBack)).empty());
        }
    }
}

// A window's backing store handed to the surface holds whatever Qt left there: the surface's
// picture must replace it, also before the surface ever made an image of its own, and after a
// clear whose pixels are filled only when next needed.
TEST_F(ImageSurfaceTest, PixelsHandedOverTakeThePicture) {
    struct Case {
        const char* name;
        void (*before)(ImageSurface&);
        bool blank;
    };
    // A surface that has drawn and cleared is not Blank, although its refill may still be pending
    // when the pixels are handed over.
    const Case cases[] = {
        {"never drawn on", [](ImageSurface&) {}, true},
        {"drawn on and cleared",
         [](ImageSurface& s) {
             s.SetCurrentX(300);
             s.SetCurrentY(300);
             s.DrawText(QStringLiteral("8"), LineEnd::Continue);
             s.Clear();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSurface surface(QSize(64, 48), 96);
        surface.SetBackColor(kBack);
        surface.SetFont(Gothic(24));
        c.before(surface);
        EXPECT_EQ(surface.Blank(), c.blank);
        QImage target(64, 48, QImage::Format_RGB32);
        // Magenta stands for whatever the backing store held before; none of it may remain.
        target.fill(Qt::magenta);
        ASSERT_TRUE(surface.CanDrawInto(target));
        // After the handover the target holds only the back colour and the surface no longer
        // reports Blank.
        surface.DrawInto(target);
        EXPECT_FALSE(surface.Blank());
        EXPECT_TRUE(PixelsNot(target, ToRgb(kBack)).empty());
    }
}

TEST_F(ImageSurfaceTest, DrawingOffTheImageIsClipped) {
    ImageSurface surface(QSize(50, 50), 96);
    surface.TakeDirtyArea();
    surface.SetFont(Gothic(24));
    // 40 × 15 = 600 twips is pixel 40, near the right edge, and -150 twips is 10 pixels above the
    // top, so the glyph crosses two edges.
    surface.SetCurrentX(40 * 15);
    surface.SetCurrentY(-10 * 15);
    surface.DrawText(QStringLiteral("円"), LineEnd::Continue);
    // The dirty rectangle is clipped to the 50 by 50 image.
    EXPECT_TRUE(QRect(0, 0, 50, 50).contains(surface.TakeDirtyArea()));
}

}  // namespace
}  // namespace zeto
