// Whole runs of every display in the saver window at the program's device pixel ratio, stepped by
// its timer while Qt paints the window and a copy on another screen. The window draws straight
// into its backing store wherever that holds the picture's pixels; every picture is that of an
// image surface running the same record, the window shows it, and the copy shows it scaled.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "ScaleFactor.h"
#include "fakes/FakeHost.h"
#include "fakes/FakeSound.h"
#include "fakes/TwinSurface.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScreenMirrors.h"
#include "platform/qt/StepTimer.h"
#include "saver/Cycle.h"
#include "saver/GridColors.h"
#include "saver/GridDisplay.h"
#include "saver/OneByOneDisplay.h"
#include "support/RecordFolderTest.h"

namespace zeto {
namespace {

struct DisplayCase {
    const char* name;
    DisplayMode mode;
    ColorRule rule;
    bool erase;
    bool fade;
};

const DisplayCase kDisplays[] = {
    {"one by one", DisplayMode::OneByOne, ColorRule::DigitColors, false, false},
    {"grid", DisplayMode::Grid, ColorRule::HorizontalGradient, false, false},
    {"grid, rows erased", DisplayMode::Grid, ColorRule::DigitColors, true, false},
    {"grid, fade", DisplayMode::Grid, ColorRule::DiagonalGradient, true, true},
};

// The same opaque colours, whatever the images' 32-bit formats.
bool SamePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(first.constScanLine(y), second.constScanLine(y), rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

// Runs the event loop until `done`, for up to two minutes: a sanitizer build steps slowly.
bool RunEventsLongUntil(const std::function<bool()>& done) {
    for (int tries = 0; tries < 12; ++tries) {
        if (test::RunEventsUntil(done)) {
            return true;
        }
    }
    return false;
}

class HiDpiSaverRunTest : public test::RecordFolderTest {
protected:
    void UseRecord(const DisplayCase& c) {
        state.Settings.clear();
        const QByteArray text("3.14159265358979323846264338327950288419716939937510円");
        DisplaySetting& record = AddRecord(QStringLiteral("data.txt"),
                                           text.repeated(c.mode == DisplayMode::OneByOne ? 2 : 12));
        // Each character takes a step of its own.
        record.Wait = 1;
        record.FontName = QStringLiteral("ＭＳ Ｐゴシック");
        record.FontSize = c.mode == DisplayMode::OneByOne ? 96 : 18;
        record.FontBold = false;
        record.FontItalic = true;
        record.Mode = c.mode;
        record.ColorType = c.rule;
        record.EraseOn = c.erase;
        record.FadeOut = c.fade;
        record.SameSpeed = true;
        record.WordLine = 2;
        record.FadeSpeed = 10;
    }
};

TEST_F(HiDpiSaverRunTest, EveryDisplayShowsThePictureOfAnImageSurfaceAtEveryStep) {
    QScreen& screen = *QGuiApplication::primaryScreen();
    ASSERT_DOUBLE_EQ(screen.devicePixelRatio(), test::kScaleFactor);
    for (const DisplayCase& c : kDisplays) {
        SCOPED_TRACE(std::string(c.name) + " at ratio " + std::to_string(test::kScaleFactor));
        UseRecord(c);
        SaverWindow window;
        window.ShowCovering(SaverWindow::Focus::Take);
        ASSERT_TRUE(test::RunEventsUntil([&window] {
            return window.windowHandle()->isExposed() &&
                   window.backingStore()->size() == window.size();
        }));
        // A copy on a screen of another size, scaled by a fraction.
        MirrorWindow mirror(window, &screen);
        mirror.setFixedSize(screen.geometry().size() * 3 / 5);
        mirror.show();
        window.SetRepaintHandler([&mirror](const QRect& drawn) { mirror.ShowDrawn(drawn); });

        ImageSurface& drawing = window.DrawingSurface();
        ImageSurface expected(drawing.Image().size(), kTwipsPerInch / drawing.TwipsPerPixel());
        test::TwinSurface twin(drawing, expected);
        test::FakeHost host;
        host.randomValues = {0.0, 0.9, 0.3, 0.7, 0.0};
        test::FakeSound sound;
        SaverRun saver{state, twin, host, sound, {}};
        StartCycle(saver);
        std::unique_ptr<OneByOneDisplay> oneByOne;
        std::unique_ptr<GridDisplay> grid;
        if (c.mode == DisplayMode::OneByOne) {
            PrepareOneByOne(saver);
            oneByOne = std::make_unique<OneByOneDisplay>(saver);
        } else {
            PrepareGrid(saver);
            grid = std::make_unique<GridDisplay>(saver);
        }

        int steps = 0;
        int stepsIntoStore = 0;
        int firstDifferent = -1;
        bool finished = false;
        StepTimer timer(window, [&]() -> int {
            if (finished) {
                return 1000;
            }
            const StepDelay delay = oneByOne ? oneByOne->Step() : grid->Step();
            // Between the timer's BeginDrawing and EndDrawing the store's device is valid.
            const auto* store = window.backingStore()->paintDevice();
            stepsIntoStore += drawing.DrawsInto(store) ? 1 : 0;
            if (firstDifferent < 0 && !SamePicture(drawing.Image(), expected.Image())) {
                firstDifferent = steps;
            }
            ++steps;
            finished = !delay;
            return delay.value_or(1000);
        });
        timer.Start();
        // The timer goes on waking to repaint what the last steps drew.
        ASSERT_TRUE(
            RunEventsLongUntil([&] { return finished && window.MillisecondsUntilRepaint() < 0; }));
        timer.Stop();

        EXPECT_GT(steps, 100);
        EXPECT_EQ(firstDifferent, -1);
        // The store holds the picture's pixels at every ratio here: the picture is held once.
        EXPECT_GT(stepsIntoStore, steps / 2);
        // Repainted only where each step drew, the copy is the whole picture scaled.
        EXPECT_TRUE(test::RunEventsUntil(
            [&mirror] { return SamePicture(test::ShownPixels(mirror), mirror.grab().toImage()); }));
        // Uncovered, the window shows the picture again.
        mirror.hide();
        EXPECT_TRUE(test::RunEventsUntil(
            [&] { return SamePicture(test::ShownPixels(window), expected.Image()); }));
    }
}

}  // namespace
}  // namespace zeto
