// The settings window's miniature: the same picture as a run of the record on an image, a fresh
// cycle for every change, and no steps while it is not shown.
#include "miniature/LiveMiniature.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ReferenceRun.h"
#include "fakes/FakeSound.h"
#include "settings/Defaults.h"
#include "settings/PackedColors.h"
#include "support/QtTestApp.h"

namespace zeto::test {
namespace {

// Every pixel of `image` is `color`.
bool AllOf(const QImage& image, QRgb color) {
    // Compares only the low 24 bits, so alpha is ignored. An image with no pixels counts as all of
    // `color`.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (color & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

// A constant clock seeds the miniature's random source and the reference run's alike, so random
// colours match.
const RandomSource::Clock kFrozenClock = [] { return std::uint64_t{7}; };

class LiveMiniatureTest : public QtTest {
protected:
    // Builds one default record whose digits file and sound folder live in a temporary folder,
    // then a 320×180 miniature over that state.
    LiveMiniatureTest() {
        EnsureQtApp();
        state.ProgramFolder = folder.path() + QLatin1Char('/');
        state.SettingsFolder = state.ProgramFolder;
        state.Settings.resize(1);
        SetDefaults(state, 0);
        record().DataFile = folder.filePath(QStringLiteral("digits.txt"));
        QFile file(record().DataFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("3.14159265358979323846264338327950288419716939937510");
        record().SoundFolder = folder.path() + QLatin1Char('/');
        miniature = std::make_unique<LiveMiniature>(state, lengths, kFrozenClock);
        miniature->resize(320, 180);
    }

    DisplaySetting& record() { return state.Settings[0]; }

    QTemporaryDir folder;
    AppState state;
    FakeSound lengths;
    std::unique_ptr<LiveMiniature> miniature;
};

// Each case changes a copy of the record, shows it, lets it run at least 25 steps, and compares it
// with a reference run of exactly as many steps.
TEST_F(LiveMiniatureTest, DrawsWhatARunOfTheRecordDrawsOnAnImage) {
    struct Case {
        const char* name;
        std::function<void(DisplaySetting&)> change;
    };
    const Case cases[] = {
        {"one by one", [](DisplaySetting& r) { r.Mode = DisplayMode::OneByOne; }},
        {"grid in random digit colours",
         [](DisplaySetting& r) {
             r.Mode = DisplayMode::Grid;
             r.ColorType = ColorRule::DigitColors;
             r.RandomFlags[kRandomGridDigits] = true;
         }},
        {"grid fading on a random background",
         [](DisplaySetting& r) {
             r.Mode = DisplayMode::Grid;
             r.ColorType = ColorRule::DiagonalGradient;
             r.RandomFlags[kRandomBackground] = true;
             r.EraseOn = true;
             r.FadeOut = true;
             r.FadeSpeed = 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so the fixture's record stays as it was between cases.
        DisplaySetting shown = record();
        // One character a step, whatever the machine's speed.
        shown.Wait = 1;
        shown.FontSize = 48;
        c.change(shown);
        miniature->Show(shown);
        // Counted after Show, because steps from an earlier case belong to a cycle that Show
        // replaced.
        const long long before = miniature->StepsTaken();
        miniature->SetRunning(true);
        ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() >= before + 25; }));
        miniature->SetRunning(false);
        // Steps may run past 25 before SetRunning(false) takes hold. The reference run uses the
        // real count.
        const long long steps = miniature->StepsTaken() - before;
        EXPECT_EQ(miniature->DrawingSurface().Image(),
                  ReferenceRun(state, shown, miniature->DrawingSurface(), kFrozenClock, steps));
    }
}

TEST_F(LiveMiniatureTest, TakesNoStepsWhileNotRunningOrWithNothingToShow) {
    miniature->Show(record());
    // Shown but not running: 100 ms of events give no steps.
    RunEventsFor(100);
    EXPECT_EQ(miniature->StepsTaken(), 0) << "not running yet";

    miniature->SetRunning(true);
    ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() > 0; }));
    miniature->SetRunning(false);
    // Once paused, the count must stay put while events run.
    const long long paused = miniature->StepsTaken();
    RunEventsFor(100);
    EXPECT_EQ(miniature->StepsTaken(), paused);

    // With nothing shown, even a running miniature takes no steps.
    miniature->ShowNothing();
    miniature->SetRunning(true);
    RunEventsFor(100);
    EXPECT_EQ(miniature->StepsTaken(), paused);
}

TEST_F(LiveMiniatureTest, AMissingOrEmptyTextShowsTheBackgroundAtTheEmptyCyclesPace) {
    const QString empty = folder.filePath(QStringLiteral("empty.txt"));
    // Opening for writing creates an empty file, and the temporary closes it at once.
    QFile(empty).open(QIODevice::WriteOnly);
    // A missing file and an empty file, each in both modes: four cases.
    for (const QString& data : {folder.filePath(QStringLiteral("missing.txt")), empty}) {
        for (const bool oneByOne : {true, false}) {
            SCOPED_TRACE(data.toStdString() + (oneByOne ? " one by one" : " grid"));
            DisplaySetting shown = record();
            shown.DataFile = data;
            shown.Mode = oneByOne ? DisplayMode::OneByOne : DisplayMode::Grid;
            shown.Colors[kBackgroundColor] = {10, 20, 30};
            // Random flags are cleared, so the background stays the fixed {10, 20, 30}.
            shown.RandomFlags = {};
            miniature->Show(shown);
            const long long before = miniature->StepsTaken();
            miniature->SetRunning(true);
            // In 700 ms the cycles at 0 ms and at 500 ms fit, but not a third at 1000 ms.
            RunEventsFor(700);
            miniature->SetRunning(false);
            // One cycle at once, the next after 500 ms.
            EXPECT_LE(miniature->StepsTaken() - before, 2);
            EXPECT_TRUE(AllOf(miniature->DrawingSurface().Image(), qRgb(10, 20, 30)));
        }
    }
}

// Show keeps its own copy, and each call restarts the cycle from the copy it is given.
TEST_F(LiveMiniatureTest, EachShowStartsAFreshCycleOfTheCopyItWasGiven) {
    DisplaySetting shown = record();
    shown.Wait = 1;
    shown.RandomFlags[kRandomBackground] = true;
    miniature->Show(shown);
    miniature->SetRunning(true);
    ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() >= 5; }));
    // The record itself keeps its background even though the miniature's copy drew a random one.
    EXPECT_EQ(record().Colors[kBackgroundColor], shown.Colors[kBackgroundColor])
        << "the random background stays in the miniature's copy";

    shown.RandomFlags = {};
    // A fixed red background, so the fresh cycle's first step shows a known colour.
    shown.Colors[kBackgroundColor] = {200, 0, 0};
    const long long before = miniature->StepsTaken();
    miniature->Show(shown);
    // Waits for the first step after the second Show, the step that starts the new cycle.
    ASSERT_TRUE(RunEventsUntil([&] { return miniature->StepsTaken() > before; }));
    EXPECT_EQ(miniature->DrawingSurface().BackColor(), PackRGB(RGBTriple{200, 0, 0}))
        << "the new cycle starts with the first step";
}

}  // namespace
}  // namespace zeto::test
