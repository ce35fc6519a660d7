// Erasing behind the grid: row lag one at a time or by whole rows, and the fade.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "GridFixture.h"
#include "settings/Gradient.h"
#include "settings/PackedColors.h"

namespace zeto::test {
namespace {

class EraseTest : public GridTest {
protected:
    // Defaults for every erase test: erasing on, no fade, removal one at a time, and a lag of two
    // rows.
    EraseTest() {
        Record(0).EraseOn = true;
        Record(0).FadeOut = false;
        Record(0).SameSpeed = true;
        Record(0).WordLine = 2;
    }

    enum class Kind { Removed, Repainted };
    struct Step {
        Kind kind;
        long long position;
        PackedColor color;
    };
    struct Place {
        double x;
        double y;
    };

    // Shows a grid of distinct characters and sorts what was drawn: the steps that followed the
    // display of each position, and where each position was shown.
    void Run(int characters) {
        // Distinct characters let each drawn entry be traced back to its position.
        Prepare(Distinct(characters));
        const int reseeds = host.reseeds;
        ShowGrid();
        // Counts only the reseeds that happen while the grid is shown, not during its preparation.
        reseedsDuringGrid = host.reseeds - reseeds;
        long long shown = 0;
        for (const auto& entry : surface.Drawn()) {
            const long long position = PositionOf(entry.text);
            const Place place{entry.x, entry.y};
            // A draw in the background colour is a removal. A draw of the next position in order
            // is its display. Any other draw is a repaint of an earlier position. Steps are filed
            // under the position shown last before them; key 0 holds any that come before the
            // first display.
            if (entry.color == surface.BackColor()) {
                stepsAfter[shown].push_back({Kind::Removed, position, entry.color});
                erasedAt[position].push_back(place);
            } else if (position == shown + 1) {
                shown = position;
                shownAt[position] = place;
            } else {
                stepsAfter[shown].push_back({Kind::Repainted, position, entry.color});
                erasedAt[position].push_back(place);
            }
        }
    }

    std::vector<long long> RemovedAfter(long long shown) {
        std::vector<long long> removed;
        for (const Step& step : stepsAfter[shown]) {
            if (step.kind == Kind::Removed) {
                removed.push_back(step.position);
            }
        }
        return removed;
    }

    std::vector<Step> RepaintedAfter(long long shown) {
        std::vector<Step> repainted;
        for (const Step& step : stepsAfter[shown]) {
            if (step.kind == Kind::Repainted) {
                repainted.push_back(step);
            }
        }
        return repainted;
    }

    // The erase pen walks the same layout as the display: every removal and repaint lands where
    // its character was shown.
    void ExpectErasingOnTheDisplayedPlaces() {
        // Places are compared with exact equality, so the erase pen must compute exactly the same
        // coordinates as the display.
        for (const auto& [position, places] : erasedAt) {
            ASSERT_TRUE(shownAt.count(position)) << position;
            for (const Place& place : places) {
                EXPECT_EQ(place.x, shownAt[position].x) << position;
                EXPECT_EQ(place.y, shownAt[position].y) << position;
            }
        }
    }

    std::map<long long, std::vector<Step>> stepsAfter;
    std::map<long long, std::vector<Place>> erasedAt;
    std::map<long long, Place> shownAt;
    int reseedsDuringGrid = 0;
};

// Both ends are included; the result is empty when first is greater than last.
std::vector<long long> Range(long long first, long long last) {
    std::vector<long long> positions;
    for (long long p = first; p <= last; ++p) {
        positions.push_back(p);
    }
    return positions;
}

TEST_F(EraseTest, RowLagRemovesTheCharactersWordLineRowsBehind) {
    struct Case {
        bool sameSpeed;
        long long shown;
        std::vector<long long> removed;
    };
    // In a 20 × 4 grid a lag of two rows is 40 places. One at a time, showing p removes p − 40.
    // With whole rows, the first place of row 3 (41) removes all of row 1 (1–20), and 61 removes
    // row 2; other places remove nothing.
    const Case cases[] = {
        {true, 40, {}},  {true, 41, {1}},           {true, 42, {2}}, {true, 80, {40}},
        {false, 40, {}}, {false, 41, Range(1, 20)}, {false, 42, {}}, {false, 61, Range(21, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.sameSpeed ? "one at a time" : "whole rows") << " at " << c.shown);
        UseGrid(20, 4);
        Record(0).SameSpeed = c.sameSpeed;
        // The maps are cleared for each case because the fixture is shared across cases.
        stepsAfter.clear();
        erasedAt.clear();
        shownAt.clear();
        Run(80);
        EXPECT_EQ(RemovedAfter(c.shown), c.removed);
        // The last WordLine rows stay until the next cycle's Clear.
        EXPECT_EQ(erasedAt.size(), 40u);
        ExpectErasingOnTheDisplayedPlaces();
    }
}

// A single-column grid removes nothing even with whole-row erasing.
TEST_F(EraseTest, WholeRowsOfASingleColumnNeverRemoveAnything) {
    UseGrid(1, 10);
    Record(0).SameSpeed = false;
    Run(10);
    EXPECT_TRUE(erasedAt.empty());
}

TEST_F(EraseTest, PlacesPastTheTextsEndEraseNothingYetKeepThePenInStep) {
    // A 3 × 4 grid holds 12 places but only 4 characters. With a lag of one row, positions 1–4 are
    // the only ones erased.
    UseGrid(3, 4);
    Record(0).WordLine = 1;
    Run(4);
    EXPECT_EQ(erasedAt.size(), 4u);
    ExpectErasingOnTheDisplayedPlaces();
    // The last removal, position 9, ends the third row.
    EXPECT_EQ(saver.Run.EraseX, 0);
    EXPECT_EQ(saver.Run.EraseY, 600);
}

class FadeTest : public EraseTest {
protected:
    // The background (Colors[0]) is blue 200, and the column gradient runs from black to red over
    // a 7 × 9 grid.
    FadeTest() {
        Record(0).FadeOut = true;
        Record(0).FadeSpeed = 10;
        Record(0).ColorType = ColorRule::HorizontalGradient;
        Record(0).Colors[0] = {0, 0, 200};
        Record(0).Colors[1] = {0, 0, 0};
        Record(0).Colors[2] = {255, 0, 0};
        UseGrid(7, 9);
    }
};

// 91 characters in 7 columns make 13 rows. Nothing is drawn behind until position 31 = 3 × 10 + 1,
// which removes position 1. After that, each display removes the position 30 places behind it, so
// 91 removes 61.
TEST_F(FadeTest, NothingFadesBeforeThePositionThreeTimesTheSpeedAhead) {
    host.randomValues = {0.0};
    Run(91);
    ASSERT_EQ(saver.Run.RowCount, 13);
    for (long long p = 1; p <= 30; ++p) {
        EXPECT_TRUE(stepsAfter[p].empty()) << p;
    }
    EXPECT_EQ(RemovedAfter(31), std::vector<long long>{1});
    EXPECT_EQ(RemovedAfter(91), std::vector<long long>{61});
    ExpectErasingOnTheDisplayedPlaces();
}

TEST_F(FadeTest, TheTrailIsRepaintedFromTheBackgroundTowardsEachCharactersColour) {
    host.randomValues = {0.0};
    Run(91);
    EXPECT_EQ(reseedsDuringGrid, 0);

    const auto repainted = RepaintedAfter(31);
    ASSERT_EQ(repainted.size(), 10u);
    const PackedColor back = PackRGB(0, 0, 200);
    for (long long k = 1; k <= 10; ++k) {
        const Step& step = repainted[static_cast<std::size_t>(k - 1)];
        const long long position = 1 + k;
        EXPECT_EQ(step.position, position);
        const PackedColor own = HorizontalGradientColor(saver, (position - 1) % 7 + 1);
        // Red rises from the background's 0, blue falls from its 200.
        const PackedColor expected =
            PackRGB(StepChannel(RedOf(back), RedOf(own), k, 10), 0, StepChannel(200, 0, k, 10));
        EXPECT_EQ(step.color, expected) << k;
    }
    // Position 2 is 1/10 of the way: red 72 / 10 rounds down to 7, blue 180.
    EXPECT_EQ(repainted[0].color, PackRGB(7, 0, 180));
}

TEST_F(FadeTest, EachCharacterOfTheTrailIsRepaintedWithAChanceOfOneInTheRootOfTheSpeed) {
    struct Case {
        double random;
        std::size_t repainted;
    };
    // The integer part of √10 × r is 0 below r ≈ 0.3162.
    for (const Case c : {Case{0.0, 10}, Case{0.316, 10}, Case{0.317, 0}, Case{0.99, 0}}) {
        SCOPED_TRACE(c.random);
        host.randomValues = {c.random};
        stepsAfter.clear();
        erasedAt.clear();
        shownAt.clear();
        Run(91);
        EXPECT_EQ(RepaintedAfter(31).size(), c.repainted);
        EXPECT_EQ(RemovedAfter(31), std::vector<long long>{1});
    }
}

TEST_F(FadeTest, SkippedAndRepaintedCharactersKeepTheirPlaces) {
    host.randomValues = {0.1, 0.9, 0.9, 0.2, 0.5};
    Run(91);
    EXPECT_FALSE(RepaintedAfter(40).empty());
    ExpectErasingOnTheDisplayedPlaces();
}

TEST_F(FadeTest, FractionalGlyphWidthsDoNotPutTheTrailOffTheShownGlyphs) {
    // Glyphs 137.5 wide and 306.5625 high make positions fractional. Exact equality in
    // ExpectErasingOnTheDisplayedPlaces then checks that the pen rounds as the display does.
    surface = RecordingSurface(137.5 * 9, 306.5625 * 10, 137.5, 306.5625);
    host.randomValues = {0.1, 0.9, 0.2};
    Run(91);
    ASSERT_EQ(saver.Run.ColumnCount, 7);
    EXPECT_FALSE(RepaintedAfter(40).empty());
    ExpectErasingOnTheDisplayedPlaces();
}

// With speed 0, each display is followed by exactly one step: the removal of that same position.
// No random draws are made.
TEST_F(FadeTest, ASpeedOfZeroRemovesEachCharacterRightAfterIt) {
    Record(0).FadeSpeed = 0;
    UseGrid(3, 2);
    Run(6);
    for (long long p = 1; p <= 6; ++p) {
        EXPECT_EQ(stepsAfter[p].size(), 1u) << p;
        EXPECT_EQ(RemovedAfter(p), std::vector<long long>{p});
    }
    EXPECT_EQ(host.randomDraws, 0);
    ExpectErasingOnTheDisplayedPlaces();
}

}  // namespace
}  // namespace zeto::test
