// A preview is a miniature of the full screen: a grid record lays out the same columns and rows
// in a small window as on the whole screen, and the picture keeps the screen's shape.
#include <gtest/gtest.h>

#include <QtMath>
#include <set>

#include "fakes/FakeHost.h"
#include "fakes/FakeSound.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/SaverWindow.h"
#include "saver/Cycle.h"
#include "saver/GridColors.h"
#include "saver/GridDisplay.h"
#include "support/RecordFolderTest.h"

namespace zeto::test {
namespace {

struct GridSize {
    long long columns;
    long long rows;
};

class PreviewGridTest : public RecordFolderTest {
protected:
    void SetUp() override {
        RecordFolderTest::SetUp();
        AddRecord(QStringLiteral("pi.txt"),
                  QByteArray("3.").append(QByteArray("1415926535").repeated(50)))
            .Mode = DisplayMode::Grid;
    }

    // The grid the record lays out on the surface of a window of `window` on `screen`.
    GridSize GridIn(QSize window, QSize screen, double dotsPerInch, double ratio) {
        ImageSurface surface(QSize(1, 1), dotsPerInch);
        ResizeSurface(surface, FitSurface(window, screen, dotsPerInch, ratio));
        SaverRun saver{state, surface, host, sound, {}};
        StartCycle(saver);
        PrepareGrid(saver);
        return {saver.Run.ColumnCount, saver.Run.RowCount};
    }

    FakeHost host;
    FakeSound sound;
};

TEST_F(PreviewGridTest, SameColumnsAndRowsInAPreviewPaneAsOnTheScreen) {
    struct Case {
        QSize screen;
        QSize preview;
        double dotsPerInch;
        double ratio;
        int fontSize;
        const char* face;
    };
    const Case cases[] = {
        {{1280, 720}, {400, 300}, 96, 1, 24, "ＭＳ ゴシック"},
        {{1280, 720}, {400, 300}, 96, 1, 48, "ＭＳ Ｐゴシック"},
        {{1920, 1080}, {320, 240}, 96, 1, 36, "ＭＳ ゴシック"},
        {{2560, 1440}, {640, 480}, 96, 2, 24, "ＭＳ Ｐ明朝"},
        {{1280, 1024}, {400, 300}, 120, 1, 30, "ＭＳ ゴシック"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) +
                     " " + std::to_string(c.fontSize) + " pt " + c.face);
        DisplaySetting& record = state.Settings[0];
        record.FontName = QString::fromUtf8(c.face);
        record.FontSize = static_cast<std::int16_t>(c.fontSize);
        const GridSize full = GridIn(c.screen, c.screen, c.dotsPerInch, c.ratio);
        const GridSize preview = GridIn(c.preview, c.screen, c.dotsPerInch, c.ratio);
        ASSERT_GT(full.columns, 1);
        EXPECT_EQ(preview.columns, full.columns);
        EXPECT_EQ(preview.rows, full.rows);
    }
}

// The colours other than `background` in `box` of `image`.
std::set<QRgb> ColoursIn(const QImage& image, const QRect& box, QRgb background) {
    std::set<QRgb> colours;
    const QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            if (pixel != (background | 0xFF000000)) {
                colours.insert(pixel);
            }
        }
    }
    return colours;
}

// Drawn smaller, a miniature shows every cell of the full screen's grid in the same place, in
// the same colour.
TEST_F(PreviewGridTest, AMiniatureShowsTheFullScreensCellsInTheirColours) {
    DisplaySetting& record = state.Settings[0];
    record.FontName = QStringLiteral("ＭＳ ゴシック");
    record.FontSize = 36;
    record.EraseOn = false;
    record.RandomFlags = {};
    record.Colors[kBackgroundColor] = {0, 0, 0};
    record.ColorType = ColorRule::DigitColors;
    for (int digit = 0; digit < 10; ++digit) {
        record.NumberColors[kGridDigitColors + static_cast<std::size_t>(digit)] = {
            255, static_cast<std::int16_t>(25 * digit), static_cast<std::int16_t>(100 + digit)};
    }
    const QSize screen(1280, 720);
    ImageSurface full(screen, 96);
    ImageSurface miniature(QSize(1, 1), 96);
    ResizeSurface(miniature, FitSurface(QSize(800, 600), screen, 96, 1));
    ASSERT_EQ(miniature.Image().size(), QSize(800, 450));
    for (ImageSurface* surface : {&full, &miniature}) {
        SaverRun saver{state, *surface, host, sound, {}};
        StartCycle(saver);
        PrepareGrid(saver);
        GridDisplay grid(saver);
        while (grid.Step()) {
        }
    }

    const double cellWidth = full.TextWidth(QStringLiteral("8"));
    const double cellHeight = full.LineHeight();
    ASSERT_DOUBLE_EQ(miniature.TextWidth(QStringLiteral("8")), cellWidth);
    ASSERT_DOUBLE_EQ(miniature.LineHeight(), cellHeight);
    const auto box = [&](const ImageSurface& surface, int column, int row) {
        const double pixel = surface.TwipsPerPixel();
        // A pixel in from every side: a neighbour's edge pixels may reach over.
        return QRect(
            QPoint(qCeil(column * cellWidth / pixel) + 1, qCeil(row * cellHeight / pixel) + 1),
            QPoint(qFloor((column + 1) * cellWidth / pixel) - 2,
                   qFloor((row + 1) * cellHeight / pixel) - 2));
    };
    int cells = 0;
    for (int row = 0; (row + 1) * cellHeight <= full.ScaleHeight(); ++row) {
        for (int column = 0; (column + 1) * cellWidth <= full.ScaleWidth(); ++column) {
            const std::set<QRgb> shown = ColoursIn(full.Image(), box(full, column, row), 0);
            if (shown.empty()) {
                continue;
            }
            ++cells;
            EXPECT_EQ(ColoursIn(miniature.Image(), box(miniature, column, row), 0), shown)
                << "column " << column << ", row " << row;
        }
    }
    EXPECT_GT(cells, 300);
}

TEST_F(PreviewGridTest, APreviewKeepsTheScreensShapeAndTwips) {
    const QSize screen(1280, 720);
    const SurfaceFit full = FitSurface(screen, screen, 96, 1);
    EXPECT_EQ(full.Area, QRect(QPoint(0, 0), screen));
    EXPECT_DOUBLE_EQ(full.DotsPerInch, 96);

    // Shown as 400 x 225 in the middle of the pane; the rest is background.
    for (const QSize pane : {QSize(400, 300), QSize(400, 225), QSize(600, 225)}) {
        const SurfaceFit preview = FitSurface(pane, screen, 96, 1);
        EXPECT_EQ(preview.Area.size(), QSize(400, 225)) << pane.width() << "x" << pane.height();
        EXPECT_EQ(preview.Area.center(), QRect(QPoint(0, 0), pane).center());
        EXPECT_EQ(preview.DevicePixels, QSize(400, 225));
        ImageSurface fullSurface(full.DevicePixels, full.DotsPerInch);
        ImageSurface previewSurface(QSize(1, 1), 96);
        ResizeSurface(previewSurface, preview);
        EXPECT_DOUBLE_EQ(previewSurface.ScaleWidth(), fullSurface.ScaleWidth());
        EXPECT_DOUBLE_EQ(previewSurface.ScaleHeight(), fullSurface.ScaleHeight());
    }

    // A window larger than the screen, such as a root window over two monitors, is filled.
    const SurfaceFit wide = FitSurface(QSize(2560, 720), screen, 96, 2);
    EXPECT_EQ(wide.Area, QRect(0, 0, 2560, 720));
    EXPECT_EQ(wide.DevicePixels, QSize(5120, 1440));
    EXPECT_DOUBLE_EQ(wide.DotsPerInch, 192);
}

}  // namespace
}  // namespace zeto::test
