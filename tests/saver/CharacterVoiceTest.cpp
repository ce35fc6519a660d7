// The sound each character plays, and what happens when it cannot play.
#include <gtest/gtest.h>

#include "SaverFixture.h"
#include "saver/CharacterVoice.h"

namespace zeto::test {
namespace {

// "." always names "Point", even though row 0 maps it to "dot". Other characters take the first
// matching row ("first", not "second"). "A" does not match "a", so matching is case-sensitive. A
// character with no row names itself. An empty character gives an empty name, not the row with an
// empty key.
TEST(SoundNameTest, PointFirstThenTheSetRowsInOrderThenTheCharacter) {
    std::array<SoundMapRow, 5> map;
    map[0] = {QStringLiteral("."), QStringLiteral("dot")};
    map[1] = {QStringLiteral("a"), QStringLiteral("first")};
    map[2] = {QString::fromUtf8("−"), QStringLiteral("minus")};
    map[3] = {QStringLiteral("a"), QStringLiteral("second")};
    map[4] = {QString(), QStringLiteral("unset")};
    struct Case {
        QString character;
        QString name;
    };
    const Case cases[] = {
        {QStringLiteral("7"), QStringLiteral("7")},
        {QStringLiteral("."), QStringLiteral("Point")},
        {QString::fromUtf8("−"), QStringLiteral("minus")},
        {QStringLiteral("a"), QStringLiteral("first")},
        {QStringLiteral("A"), QStringLiteral("A")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundName(map, c.character), c.name) << c.character.toStdString();
    }
}

class PrintWaveTest : public SaverTest {};

// The path is the folder, the name and ".wav" joined with nothing between, so the folder keeps its
// trailing slash. An empty character still plays "/home/u/voices/.wav". With no length set, each
// successful play is followed by one 10 ms pause.
TEST_F(PrintWaveTest, PlaysFromTheRecordsFolder) {
    Record(0).SoundFolder = QStringLiteral("/home/u/voices/");
    Speak(QStringLiteral("7"));
    Speak(QString());
    EXPECT_EQ(sound.played, QStringList({"/home/u/voices/7.wav", "/home/u/voices/.wav"}));
    EXPECT_EQ(host.sleeps, (std::vector<int>{10, 10}));
    EXPECT_TRUE(Record(0).PlaySound);
}

// The first pause is the sound's length plus 10 ms (300 + 10 = 310). Then comes one 2 ms pause for
// each check that finds the sound still playing.
TEST_F(PrintWaveTest, TheDisplayWaitsForTheSoundToEndThenPauses) {
    sound.defaultLength = 300;
    // Heard 4 ms past its length.
    sound.playingChecks = 2;
    Speak(QStringLiteral("7"));
    EXPECT_EQ(host.sleeps, (std::vector<int>{310, 2, 2}));
}

// Each of the three refusals is followed by a 10 ms pause before the retry. The fourth play
// succeeds and gets its own 10 ms pause, and the record is left unchanged.
TEST_F(PrintWaveTest, RetriesUntilTheSoundPlays) {
    sound.answers = {false, false, false, true};
    Speak(QStringLiteral("1"));
    EXPECT_EQ(sound.played.size(), 4u);
    EXPECT_EQ(host.sleeps, (std::vector<int>{10, 10, 10, 10}));
    EXPECT_TRUE(Record(0).PlaySound);
    EXPECT_EQ(Record(0).Wait, 0);
}

// After 150 refusals, each followed by 10 ms, the record stops playing sound and its Wait grows by
// 200. The result is capped at 32767, the int16 maximum, so 32600 becomes 32767 rather than 32800.
TEST_F(PrintWaveTest, GivingUpSilencesTheRecordAndLengthensItsInterval) {
    struct Case {
        std::int16_t wait;
        std::int16_t raised;
    };
    const Case cases[] = {{0, 200}, {1000, 1200}, {32600, 32767}, {32767, 32767}};
    sound.defaultAnswer = false;
    for (const Case& c : cases) {
        Record(0).PlaySound = true;
        Record(0).Wait = c.wait;
        sound.played.clear();
        host.sleeps.clear();
        Speak(QStringLiteral("1"));
        EXPECT_EQ(sound.played.size(), 150u);
        EXPECT_EQ(host.sleeps, std::vector<int>(150, 10));
        EXPECT_FALSE(Record(0).PlaySound);
        EXPECT_EQ(Record(0).Wait, c.raised) << "from " << c.wait;
    }
}

// Input that ends the run during a pause stops the retries after three plays. Because the player
// never gave up, PlaySound stays on.
TEST_F(PrintWaveTest, InputDuringTheRetriesStopsThem) {
    sound.defaultAnswer = false;
    // Input arrives during the third pause.
    host.onPump = [this] {
        if (host.pumps == 3) {
            host.End();
        }
    };
    Speak(QStringLiteral("1"));
    EXPECT_EQ(sound.played.size(), 3u);
    EXPECT_TRUE(Record(0).PlaySound);
}

}  // namespace
}  // namespace zeto::test
