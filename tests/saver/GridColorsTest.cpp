// The colours of the grid: gradient arithmetic, digit colours and random colours per cycle.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "settings/PackedColors.h"

namespace zeto::test {
namespace {

class GridColorsTest : public GridTest {
protected:
    // Prepares a cycle whose random draws give the channels `first`, `first` + 1, …; returns
    // how often the grid's preparation reseeded.
    int PrepareWithChannels(int first, int count) {
        WriteData(0, "1");
        StartCycle(saver);
        host.randomValues.clear();
        for (int k = 0; k < count; ++k) {
            host.randomValues.push_back((first + k) / 255.0);
        }
        host.randomDraws = 0;
        const int reseedsBefore = host.reseeds;
        PrepareGrid(saver);
        return host.reseeds - reseedsBefore;
    }

    // The colour the grid shows at column x, row y for `character`.
    PackedColor At(long long x, long long y, const QString& character = QStringLiteral("5")) {
        // The character defaults to "5", a digit.
        return GridColor(saver, x, y, character);
    }
};

TEST_F(GridColorsTest, GradientsRunAcrossDownAndDiagonallyOverTheGrid) {
    UseGrid(7, 10);
    Record(0).Colors[1] = {0, 0, 0};
    Record(0).Colors[2] = {255, 0, 0};
    Record(0).Colors[3] = {0, 0, 0};
    Record(0).Colors[4] = {100, 100, 100};
    Record(0).Colors[5] = {0, 0, 0};
    Record(0).Colors[6] = {0, 0, 170};
    Prepare("1");
    ASSERT_EQ(saver.Run.ColumnCount, 7);
    ASSERT_EQ(saver.Run.RowCount, 10);

    Record(0).ColorType = ColorRule::HorizontalGradient;
    // Red is 255 × x / 7 rounded down: 255/7 ≈ 36.4 gives 36, and 510/7 ≈ 72.9 gives 72.
    const int reds[] = {36, 72, 109, 145, 182, 218, 255};
    for (int x = 1; x <= 7; ++x) {
        EXPECT_EQ(At(x, 3), PackRGB(reds[x - 1], 0, 0)) << x;
    }
    Record(0).ColorType = ColorRule::VerticalGradient;
    // The vertical gradient runs from Colors[3] at row 0 to Colors[4], reaching 100 × 9/10 = 90 at
    // row 9.
    EXPECT_EQ(At(4, 0), PackRGB(0, 0, 0));
    EXPECT_EQ(At(4, 9), PackRGB(90, 90, 90));
    // Diagonal: the span is 17 places, column 7 of row 9 gives 16 of them.
    Record(0).ColorType = ColorRule::DiagonalGradient;
    // Column 7 of row 9 is 16 of 17 places along the diagonal span, so blue is 170 × 16/17 = 160.
    EXPECT_EQ(At(7, 9), PackRGB(0, 0, 160));
}

// ASCII digits take NumberColors[0–9]. Entries 10–19 are set to blue 99 but do not colour any
// character here. The full-width ７ and an empty character are white.
TEST_F(GridColorsTest, DigitsTakeTheirColourAndEverythingElseIsWhite) {
    for (int i = 0; i < 10; ++i) {
        Record(0).NumberColors[i] = {static_cast<std::int16_t>(20 + i), 0, 0};
        Record(0).NumberColors[10 + i] = {0, 0, 99};
    }
    Prepare("1");
    const PackedColor white = PackRGB(255, 255, 255);
    struct Case {
        QString character;
        PackedColor expected;
    };
    const Case cases[] = {
        {QStringLiteral("0"), PackRGB(20, 0, 0)},
        {QStringLiteral("7"), PackRGB(27, 0, 0)},
        {QStringLiteral("."), white},
        {QStringLiteral("a"), white},
        {QStringLiteral("７"), white},
        {QString(), white},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(At(1, 0, c.character), c.expected) << c.character.toStdString();
    }
}

TEST_F(GridColorsTest, ATypeNoDialogOffersDrawsBlackAndDrawsNoRandomColours) {
    // 0, 5, −3 and 300 all draw black and leave every stored colour as it was, even with all
    // random flags on.
    for (const int type : {0, 5, -3, 300}) {
        SCOPED_TRACE(type);
        Record(0).ColorType = static_cast<ColorRule>(type);
        Record(0).RandomFlags = {true, true, true, true, true, true};
        Record(0).Colors[0] = {10, 10, 10};
        const DisplaySetting before = Record(0);
        Prepare("7");
        host.randomValues = {0.25};
        EXPECT_EQ(At(3, 2, QStringLiteral("7")), PackRGB(0, 0, 0));
        EXPECT_EQ(Record(0).NumberColors, before.NumberColors);
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(Record(0).Colors[i], before.Colors[i]) << i;
        }
    }
}

// For rule t, random flag t draws six channels with one reseed. The first three go to Colors[2t −
// 1], the start, and the next three to Colors[2t], the end.
TEST_F(GridColorsTest, ARandomGradientPairIsDrawnStartThenEndAndKeptInTheRecord) {
    for (const int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        Record(0).ColorType = static_cast<ColorRule>(type);
        Record(0).RandomFlags = {};
        Record(0).RandomFlags[static_cast<std::size_t>(type)] = true;
        EXPECT_EQ(PrepareWithChannels(10, 6), 1);
        EXPECT_EQ(Record(0).Colors[2 * type - 1], (RGBTriple{10, 11, 12}));
        EXPECT_EQ(Record(0).Colors[2 * type], (RGBTriple{13, 14, 15}));
    }
}

// Thirty draws give three channels to each of the 10 digits, with one reseed per digit. The drawn
// colours are stored in the record and packed into Palette.
TEST_F(GridColorsTest, RandomDigitColoursAreNewEachCycleWithAReseedPerDigit) {
    Record(0).ColorType = ColorRule::DigitColors;
    Record(0).RandomFlags[4] = true;
    EXPECT_EQ(PrepareWithChannels(100, 30), 10);
    for (int i = 0; i < 10; ++i) {
        const auto first = static_cast<std::int16_t>(100 + 3 * i);
        const RGBTriple expected{first, static_cast<std::int16_t>(first + 1),
                                 static_cast<std::int16_t>(first + 2)};
        EXPECT_EQ(Record(0).NumberColors[i], expected) << i;
        EXPECT_EQ(saver.Run.Palette[i], PackRGB(expected)) << i;
    }
}

TEST_F(GridColorsTest, WithoutTheRandomFlagThePaletteIsTheStoredDigitColours) {
    Record(0).ColorType = ColorRule::DigitColors;
    Record(0).NumberColors[3] = {1, 2, 3};
    const auto stored = Record(0).NumberColors;
    Prepare("1");
    EXPECT_EQ(Record(0).NumberColors, stored);
    EXPECT_EQ(saver.Run.Palette[3], PackRGB(1, 2, 3));
}

TEST_F(GridColorsTest, TheDisplayDrawsEachColumnInItsGradientColour) {
    UseGrid(7, 2);
    Record(0).ColorType = ColorRule::HorizontalGradient;
    Record(0).Colors[1] = {0, 0, 0};
    Record(0).Colors[2] = {255, 0, 0};
    ShowGridOf("12345678901234");
    const auto drawn = surface.Drawn();
    ASSERT_EQ(drawn.size(), 14u);
    const int reds[] = {36, 72, 109, 145, 182, 218, 255};
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k].color, PackRGB(reds[k % 7], 0, 0)) << k;
    }
}

}  // namespace
}  // namespace zeto::test
