// Showing a text one character at a time in the middle of the screen.
#include <gtest/gtest.h>

#include <set>

#include "SaverFixture.h"
#include "saver/Cycle.h"
#include "saver/OneByOneDisplay.h"
#include "settings/PackedColors.h"

namespace zeto::test {
namespace {

using Op = RecordingSurface::Op;

// Record 0 starts silent, and number colours 10 to 19 get a red part equal to their index, so a
// drawn colour shows which slot it came from: digit d uses slot 10 + d, as "7" giving red 17 shows
// below.
class OneByOneDisplayTest : public SaverTest {
protected:
    OneByOneDisplayTest() {
        Record(0).PlaySound = false;
        for (int i = 10; i < 20; ++i) {
            Record(0).NumberColors[i] = {static_cast<std::int16_t>(i), 0, 0};
        }
    }

    // Writes the text, starts a cycle and prepares the one-by-one display, then steps that display
    // to its end and returns how many characters it showed.
    long long ShowData(const QByteArray& bytes) {
        WriteData(0, bytes);
        StartCycle(saver);
        PrepareOneByOne(saver);
        // Clearing here leaves only the display's own operations in the log that the tests index.
        surface.ClearLog();
        return ShowOneByOne();
    }
};

TEST_F(OneByOneDisplayTest, EachCharacterIsDrawnSoundedWaitedPumpedAndCleared) {
    Record(0).PlaySound = true;
    Record(0).Wait = 40;
    EXPECT_EQ(ShowData("7."), 2);

    // Surface 15360 × 11520, font 300: the cell starts 3000 twips up and left of the centre.
    const auto& log = surface.Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].op, Op::DrawText);
    EXPECT_EQ(log[0].text, QStringLiteral("7"));
    EXPECT_EQ(log[0].end, LineEnd::EndLine);
    // The surface centre is 15360 / 2 = 7680 by 11520 / 2 = 5760, so the cell sits at 7680 − 3000
    // = 4680 and 5760 − 3000 = 2760.
    EXPECT_EQ(log[0].x, 4680);
    EXPECT_EQ(log[0].y, 2760);
    EXPECT_EQ(log[1].op, Op::Clear);
    EXPECT_EQ(log[2].text, QStringLiteral("."));
    EXPECT_EQ(log[2].x, 4680);
    EXPECT_EQ(log[2].y, 2760);
    EXPECT_EQ(log[3].op, Op::Clear);
    // "." asks for a sound named "Point", not for the character itself.
    EXPECT_EQ(sound.played, QStringList({"/sounds/7.wav", "/sounds/Point.wav"}));
    // Each sound is followed by its 10 ms pause, then the display interval.
    EXPECT_EQ(host.sleeps, (std::vector<int>{10, 40, 10, 40}));
    // At least one PumpEvents follows each of the two characters.
    EXPECT_GE(host.pumps, 2);
}

TEST_F(OneByOneDisplayTest, AnEmptyTextDrawsAndWaitsNothing) {
    Record(0).Wait = 1000;
    EXPECT_EQ(ShowData(""), 0);
    EXPECT_TRUE(surface.Log().empty());
    EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(OneByOneDisplayTest, DigitsTakeTheirColourAndEverythingElseIsWhite) {
    // The text is "7", ".", "a", "0" and a full-width nine, so slots 17 and 10 are expected for
    // the two ASCII digits.
    ShowData(QString::fromUtf8("7.a0９").toUtf8());
    const auto drawn = surface.Drawn();
    ASSERT_EQ(drawn.size(), 5u);
    const PackedColor white = PackRGB(255, 255, 255);
    EXPECT_EQ(drawn[0].color, PackRGB(17, 0, 0));
    EXPECT_EQ(drawn[1].color, white);
    EXPECT_EQ(drawn[2].color, white);
    EXPECT_EQ(drawn[3].color, PackRGB(10, 0, 0));
    EXPECT_EQ(drawn[4].color, white) << "a full-width digit is not a digit";
}

TEST_F(OneByOneDisplayTest, RandomDigitColoursChangeEveryCycleAndStayInTheRecord) {
    Record(0).RandomFlags[5] = true;
    // 37 and 90 share no factor, so i × 37 mod 90 visits each of 0 to 89 once (for example, i = 3
    // gives 111 mod 90 = 21), giving 90 different random values in [0, 1).
    for (int i = 0; i < 90; ++i) {
        host.randomValues.push_back((i * 37 % 90) / 90.0);
    }
    WriteData(0, "0123456789");

    StartCycle(saver);
    PrepareOneByOne(saver);
    const auto first = Record(0).NumberColors;
    StartCycle(saver);
    PrepareOneByOne(saver);
    const auto second = Record(0).NumberColors;

    std::set<PackedColor> distinct;
    for (int i = 10; i < 20; ++i) {
        distinct.insert(PackRGB(first[i]));
        // The colours are written back into the record, and the run's palette follows the second
        // cycle's colours.
        EXPECT_NE(first[i], second[i]) << "colour " << i;
        EXPECT_EQ(saver.Run.Palette[i], PackRGB(second[i]));
    }
    // Within one cycle the ten digit colours all differ.
    EXPECT_EQ(distinct.size(), 10u);
    // The grid's digit colours are not the one-by-one display's.
    EXPECT_EQ(first[0], Record(0).NumberColors[0]);
}

TEST_F(OneByOneDisplayTest, InputEndsTheTextAfterTheCurrentCharacter) {
    // One character a step.
    Record(0).Wait = 1;
    // The first pump follows the first character, so the run ends with one character shown.
    EndAtPump(1);
    EXPECT_EQ(ShowData("123"), 1);
    EXPECT_EQ(surface.Drawn().size(), 1u);
    EXPECT_EQ(surface.Log().back().op, Op::DrawText) << "the last character stays on screen";
}

TEST_F(OneByOneDisplayTest, ASoundThatNeverPlaysSilencesTheRestOfTheText) {
    Record(0).PlaySound = true;
    sound.defaultAnswer = false;
    ShowData("12");
    // All 150 tries of the first character fail, and the record then stops playing sound.
    EXPECT_EQ(sound.played.size(), 150u) << "only the first character tries";
    EXPECT_EQ(host.sleeps.back(), 200) << "the second waits in place of its sound";
}

}  // namespace
}  // namespace zeto::test
