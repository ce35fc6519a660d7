// The grid and its erasing drawn on a real image: what is removed leaves no trace.
#include <gtest/gtest.h>

#include "fakes/FakeHost.h"
#include "fakes/FakeSound.h"
#include "fakes/StepDriver.h"
#include "platform/qt/ImageSurface.h"
#include "saver/Cycle.h"
#include "saver/GridColors.h"
#include "saver/GridDisplay.h"
#include "settings/PackedColors.h"
#include "support/RecordFolderTest.h"

namespace zeto::test {
namespace {

// The first pixel row, from the top, in which any pixel differs from `colour`.
int FirstRowNotOnly(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000) != (colour | 0xFF000000)) {
                return y;
            }
        }
    }
    return image.height();
}

class GridOnImageTest : public RecordFolderTest {
protected:
    void SetUp() override {
        RecordFolderTest::SetUp();
        DisplaySetting& record =
            AddRecord(QStringLiteral("pi.txt"),
                      QByteArray("3.").append(QByteArray("14159265358979323846").repeated(200)));
        record.Mode = DisplayMode::Grid;
        record.EraseOn = true;
        record.Wait = 0;
        record.FontSize = 14;
        record.Colors[0] = {0, 0, 128};
        record.ColorType = ColorRule::DigitColors;
        for (int i = 0; i < 10; ++i) {
            record.NumberColors[i] = {255, static_cast<std::int16_t>(25 * i), 0};
        }
    }

    ImageSurface surface{QSize(480, 320), 96};
    FakeHost host;
    FakeSound sound;
    SaverRun saver{state, surface, host, sound, {}};
};

TEST_F(GridOnImageTest, ErasedRowsAreThePlainBackground) {
    struct Case {
        const char* name;
        bool fadeOut;
        bool sameSpeed;
    };
    for (const Case& c : {Case{"one at a time", false, true}, Case{"whole rows", false, false},
                          Case{"fade", true, true}}) {
        SCOPED_TRACE(c.name);
        DisplaySetting& record = state.Settings[0];
        record.FadeOut = c.fadeOut;
        record.SameSpeed = c.sameSpeed;
        record.WordLine = 2;
        record.FadeSpeed = 10;
        // Every fade step repaints the whole trail, so the last 3 × FadeSpeed positions show.
        host.randomValues = {0.0};
        StartCycle(saver);
        PrepareGrid(saver);
        GridDisplay display(saver);
        StepToEnd(display, host);

        const long long columns = saver.Run.ColumnCount;
        const long long rows = saver.Run.RowCount;
        ASSERT_GT(columns, 10);
        const long long kept = c.fadeOut ? (3 * record.FadeSpeed + columns - 1) / columns : 2;
        const long long erasedRows = rows - kept - (c.fadeOut ? 1 : 0);
        ASSERT_GT(erasedRows, 2);
        const double line = surface.LineHeight() / surface.TwipsPerPixel();
        const int firstShown = FirstRowNotOnly(surface.Image(), qRgb(0, 0, 128));
        EXPECT_GE(firstShown, static_cast<int>(line * static_cast<double>(erasedRows)))
            << "rows " << rows << ", line " << line << " px";
        EXPECT_LT(firstShown, surface.Image().height()) << "something is still shown";
        surface.Clear();
    }
}

}  // namespace
}  // namespace zeto::test
