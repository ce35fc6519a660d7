// Choosing the record of each cycle and preparing its text, font and background.
#include <gtest/gtest.h>

#include <vector>

#include "SaverFixture.h"
#include "saver/Cycle.h"
#include "settings/PackedColors.h"

namespace zeto::test {
namespace {

using CycleTest = SaverTest;

TEST_F(CycleTest, ListOrderStartsAtTheSecondRecord) {
    struct Case {
        int records;
        bool randomOrder;
        std::vector<double> draws;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {3, false, {}, {1, 2, 0, 1, 2, 0}},
        {1, false, {}, {0, 0, 0}},
        {1, true, {0.99, 0.0}, {0, 0}},
        {4, true, {0.0, 0.3, 0.5, 0.999}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        UseRecords(c.records);
        state.RandomOrder = c.randomOrder;
        host.randomValues = c.draws;
        // Each case starts at index 0 with no draws used, since the fixture is shared across
        // cases.
        host.randomDraws = 0;
        saver.Run.CurrentIndex = 0;
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            StartCycle(saver);
            shown.push_back(saver.Run.CurrentIndex);
        }
        EXPECT_EQ(shown, c.expected) << c.records << " records, random " << c.randomOrder;
    }
}

// Only the first field of the data file ("3.14") becomes the cycle's text; everything after the
// comma is ignored.
TEST_F(CycleTest, SettingOpensTheTextAndSetsFontAndBackground) {
    WriteData(0, "3.14,15\n");
    Record(0).FontName = QStringLiteral("IPAGothic");
    Record(0).FontBold = true;
    Record(0).FontItalic = false;
    Record(0).Colors[0] = {10, 20, 30};

    StartCycle(saver);

    EXPECT_EQ(surface.Font().Name, QStringLiteral("IPAGothic"));
    EXPECT_EQ(surface.Font().Size, 300);
    EXPECT_TRUE(surface.Font().Bold);
    EXPECT_FALSE(surface.Font().Italic);
    EXPECT_EQ(surface.BackColor(), PackRGB(10, 20, 30));
    QStringList characters;
    while (!saver.Run.Text.AtEnd()) {
        characters << saver.Run.Text.Next();
    }
    EXPECT_EQ(characters, QStringList({"3", ".", "1", "4"}));
}

// In the first cycle red is 255 × 0.5 = 127.5, rounded to 128, and green is 25.5, rounded to 26.
// In the second cycle red is 255 × 1/510 = 0.5, rounded to even 0, green is 76.5, rounded to 76,
// and blue is 229.5, rounded to 230. Two cycles of three reseeds each give the 6 counted.
TEST_F(CycleTest, RandomBackgroundIsDrawnEachCycleAndKeptInTheRecord) {
    Record(0).RandomFlags[0] = true;
    host.randomValues = {0.5, 0.1, 0.002, 1.0 / 510, 0.3, 0.9};

    StartCycle(saver);
    // Which draws nothing in list order; red, green, blue come next, 255 × r rounded to even.
    EXPECT_EQ(Record(0).Colors[0], (RGBTriple{128, 26, 1}));
    EXPECT_EQ(surface.BackColor(), PackRGB(128, 26, 1));

    StartCycle(saver);
    EXPECT_EQ(Record(0).Colors[0], (RGBTriple{0, 76, 230}));
    EXPECT_EQ(host.reseeds, 6) << "Which, the cycle and the colour each reseed";
}

}  // namespace
}  // namespace zeto::test
