// Measuring the grid from the font and tiling the text over it.
#include "GridFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "saver/ScreenSaver.h"
#include "settings/PackedColors.h"

namespace zeto::test {
namespace {

using Op = RecordingSurface::Op;

TEST_F(GridTest, CountsFollowTheSurfaceAndTheFadeTrail) {
    struct Case {
        double width;
        double height;
        int fadeSpeed;
        long long columns;
        long long rows;
    };
    const Case cases[] = {
        // Nine "8" reach the edge of 900 twips: one crosses it, one more column stays free.
        {900, 2000, 0, 7, 9},
        {901, 2000, 0, 8, 9},
        // The trail of 30 positions over 7 columns adds 4 rows.
        {900, 2000, 10, 7, 13},
        // 3 / 6 and 9 / 6 end in a half, which goes to the even neighbour: 9.5 and 10.5 give 10.
        {800, 2000, 1, 6, 10},
        {800, 2000, 3, 6, 10},
        // Two "8" are as wide as the surface: no columns, and no division by them.
        {200, 2000, 10, 0, 0},
        {50, 2000, 10, -1, 0},
        // Rows far beyond a 16-bit count of twips.
        {900, 200.0 * 40000, 0, 7, 39999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << " x " << c.height << " speed " << c.fadeSpeed);
        surface = RecordingSurface(c.width, c.height);
        Record(0).FadeSpeed = static_cast<std::int16_t>(c.fadeSpeed);
        Prepare("1");
        EXPECT_EQ(saver.Run.ColumnCount, c.columns);
        EXPECT_EQ(saver.Run.RowCount, c.rows);
    }
}

TEST_F(GridTest, MeasuringTouchesNeitherThePixelsNorThePen) {
    WriteData(0, "1");
    StartCycle(saver);
    surface.SetForeColor(0x123456);
    surface.SetCurrentX(30);
    surface.SetCurrentY(40);
    surface.ClearLog();
    PrepareGrid(saver);

    EXPECT_TRUE(surface.Log().empty());
    EXPECT_EQ(surface.ForeColor(), 0x123456u);
    EXPECT_EQ(surface.CurrentX(), 30);
    EXPECT_EQ(surface.CurrentY(), 40);
}

TEST_F(GridTest, AFontThatDoesNotMoveThePenStillEndsTheMeasurement) {
    surface = RecordingSurface(900, 2000, 0, 0);
    Prepare("1");
    EXPECT_LE(saver.Run.ColumnCount, 0);
    EXPECT_EQ(saver.Run.RowCount, 0);
    EXPECT_EQ(ShowGrid(), 0);
    EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(GridTest, TextIsLaidOutRowByRowAndCutAtTheGridsEnd) {
    UseGrid(3, 2);
    Record(0).Wait = 25;
    EXPECT_EQ(ShowGridOf("abcdefgh"), 6);

    struct Expected {
        const char* text;
        LineEnd end;
        double x;
        double y;
    };
    const Expected expected[] = {
        {"a", LineEnd::Continue, 0, 0},     {"b", LineEnd::Continue, 100, 0},
        {"c", LineEnd::Continue, 200, 0},   {"", LineEnd::EndLine, 300, 0},
        {"d", LineEnd::Continue, 0, 200},   {"e", LineEnd::Continue, 100, 200},
        {"f", LineEnd::Continue, 200, 200}, {"", LineEnd::EndLine, 300, 200},
    };
    const auto& log = surface.Log();
    ASSERT_EQ(log.size(), std::size(expected));
    for (std::size_t k = 0; k < log.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(log[k].text, QString::fromUtf8(expected[k].text));
        EXPECT_EQ(log[k].end, expected[k].end);
        EXPECT_EQ(log[k].x, expected[k].x);
        EXPECT_EQ(log[k].y, expected[k].y);
    }
    EXPECT_EQ(host.sleeps, std::vector<int>(6, 25));
    EXPECT_EQ(host.pumps, 6);
}

TEST_F(GridTest, PlacesPastTheTextsEndStillWaitSoundAndErase) {
    UseGrid(3, 2);
    Record(0).Wait = 5;
    Record(0).PlaySound = true;
    Record(0).EraseOn = true;
    Record(0).FadeOut = false;
    Record(0).SameSpeed = true;
    Record(0).WordLine = 1;
    EXPECT_EQ(ShowGridOf("ab"), 2);

    EXPECT_EQ(sound.played, QStringList({"/sounds/a.wav", "/sounds/b.wav", "/sounds/.wav",
                                         "/sounds/.wav", "/sounds/.wav", "/sounds/.wav"}));
    EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), 5), 6);
    // Position 4 removes position 1 at the erase pen, which walked the same layout.
    const auto drawn = surface.Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[2].text, QStringLiteral("a"));
    EXPECT_EQ(drawn[2].color, surface.BackColor());
    EXPECT_EQ(drawn[2].x, 0);
    EXPECT_EQ(drawn[2].y, 0);
    EXPECT_EQ(drawn[3].text, QStringLiteral("b"));
    EXPECT_EQ(drawn[3].x, 100);
}

// The empty character past the text's end asks for the bare ".wav", whatever an unset row of
// the sound map names; when that fails the record falls silent.
TEST_F(GridTest, AnUnsetSoundMapRowNeverPlaysPastTheTextsEnd) {
    UseGrid(4, 1);
    Record(0).PlaySound = true;
    saver.Run.SoundMap[0] = {QString(), QStringLiteral("x")};
    sound.answers = {true};
    sound.defaultAnswer = false;
    ShowGridOf("1");

    QStringList expected{QStringLiteral("/sounds/1.wav")};
    for (int attempt = 0; attempt < 150; ++attempt) {
        expected << QStringLiteral("/sounds/.wav");
    }
    EXPECT_EQ(sound.played, expected);
    EXPECT_FALSE(Record(0).PlaySound);
}

TEST_F(GridTest, TheErasePenDoesNotMoveTheDisplay) {
    UseGrid(3, 3);
    Record(0).EraseOn = true;
    Record(0).FadeOut = false;
    Record(0).SameSpeed = true;
    Record(0).WordLine = 1;
    ShowGridOf(Distinct(9));

    for (const auto& entry : surface.Drawn()) {
        if (entry.color == surface.BackColor()) {
            continue;
        }
        const long long p = PositionOf(entry.text);
        SCOPED_TRACE(p);
        EXPECT_EQ(entry.x, 100.0 * static_cast<double>((p - 1) % 3));
        EXPECT_EQ(entry.y, 200.0 * static_cast<double>((p - 1) / 3));
    }
}

TEST_F(GridTest, InputEndsTheGridAtOnce) {
    UseGrid(3, 3);
    // One character a step.
    Record(0).Wait = 1;
    EndAtPump(2);
    EXPECT_EQ(ShowGridOf("abcdefghi"), 2);
    EXPECT_EQ(host.sleeps.size(), 1u);
}

TEST_F(GridTest, TheCycleLoopShowsGridRecordsFromTheFirstCharacterEachTime) {
    UseGrid(2, 1);
    WriteData(0, "xyz");
    // One character a step, and one for the cycle's end.
    Record(0).Wait = 1;
    EndAtPump(6);
    RunCycles();

    EXPECT_EQ(Shown(), QStringList({"x", "y", "x", "y"}));
}

TEST_F(GridTest, AGridWithoutColumnsRestsInsteadOfSpinning) {
    surface = RecordingSurface(150, 2000);
    WriteData(0, "123");
    EndAtPump(4);
    RunCycles();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(host.sleeps, std::vector<int>(3, 500));
}

TEST_F(GridTest, CharactersDueAtOnceShareAStepUntilItsTimeIsUp) {
    UseGrid(10, 10);
    Prepare(Distinct(100));
    struct Case {
        const char* name;
        long long tickPerRead;
        std::vector<long long> perStep;
    };
    // The clock is read once every 16 characters; a step stops once 4 ms have passed.
    const Case cases[] = {
        {"a fast machine draws the grid in one step", 0, {100}},
        {"a millisecond between readings", 1, {64, 36}},
        {"4 ms between readings", 4, {16, 16, 16, 16, 16, 16, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(Distinct(100));
        host.tickPerRead = c.tickPerRead;
        GridDisplay display(saver);
        std::vector<long long> perStep;
        StepDelay delay;
        do {
            saver.Run.StepStarted = host.Milliseconds();
            saver.Run.CharactersThisStep = 0;
            const long long before = display.Shown();
            delay = display.Step();
            perStep.push_back(display.Shown() - before);
            if (delay) {
                EXPECT_EQ(*delay, 0) << "the next step is due at once";
            }
        } while (delay);
        EXPECT_EQ(perStep, c.perStep);
    }
}

}  // namespace
}  // namespace zeto::test
