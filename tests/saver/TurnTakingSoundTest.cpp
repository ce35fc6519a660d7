// Copies that are not heard keep the pace of the one that is, and take over its voice when it ends.
#include "saver/TurnTakingSound.h"

#include <gtest/gtest.h>

#include "SaverFixture.h"
#include "saver/CharacterVoice.h"
#include "saver/CycleSteps.h"

namespace zeto::test {
namespace {

class TurnTakingSoundTest : public SaverTest {
protected:
    TurnTakingSoundTest() {
        WriteData(0, "3.1415");
        output.defaultLength = 300;
        output.lengths.insert(QStringLiteral("/sounds/Point.wav"), 120);
        output.lengths.insert(QStringLiteral("/sounds/5.wav"), 450);
    }

    FakeSound output;
};

// What a copy of the default record did until its `pumps`th event check: the characters drawn,
// the sounds it played, and the milliseconds it took (its waits and the sounds it played).
struct CopyRun {
    QStringList drawn;
    QStringList played;
    QStringList measured;
    long long milliseconds = 0;
};

TEST_F(TurnTakingSoundTest, ASilentCopyTakesAsLongPerCharacterAsTheOneHeard) {
    const auto run = [this](bool heard) {
        FakeHost copyHost;
        FakeSound copyOutput = output;
        RecordingSurface copySurface;
        TurnTakingSound speaker(copyOutput, [heard] { return heard; });
        AppState copyState = state;
        SaverRun copy{copyState, copySurface, copyHost, speaker, {}};
        copyHost.onPump = [&copyHost] {
            if (copyHost.pumps >= 20) {
                copyHost.End();
            }
        };
        CycleSteps cycles(copy);
        StepUntilEnded(cycles, copyHost);
        CopyRun result;
        for (const auto& entry : copySurface.Drawn()) {
            result.drawn << entry.text;
        }
        result.played = copyOutput.played;
        result.measured = copyOutput.measured;
        result.milliseconds = copyHost.now;
        return result;
    };
    const CopyRun heard = run(true);
    const CopyRun silent = run(false);

    ASSERT_GE(heard.drawn.size(), 6);
    EXPECT_EQ(silent.drawn, heard.drawn);
    EXPECT_EQ(silent.milliseconds, heard.milliseconds);
    EXPECT_GE(heard.milliseconds, 300 * 6) << "the sounds' lengths count";
    EXPECT_TRUE(silent.played.isEmpty());
    EXPECT_EQ(silent.measured, heard.played) << "the same files, measured instead of played";
    EXPECT_TRUE(Record(0).PlaySound) << "a silent copy's sound has not failed";
}

TEST_F(TurnTakingSoundTest, ASilentCopyIsHeardFromItsNextCharacterOnceItsTurnComes) {
    int asked = 0;
    // The copy that was heard ends while the second character shows.
    TurnTakingSound speaker(output, [&asked] { return ++asked > 2; });
    SaverRun copy{state, surface, host, speaker, {}};
    for (const char* character : {"3", ".", "1", "4"}) {
        Speak(copy, host, QString::fromLatin1(character));
    }
    EXPECT_TRUE(Record(0).PlaySound);
    EXPECT_EQ(output.measured, QStringList({"/sounds/3.wav", "/sounds/Point.wav"}));
    EXPECT_EQ(output.played, QStringList({"/sounds/1.wav", "/sounds/4.wav"}));
    EXPECT_EQ(host.sleeps, (std::vector<int>{310, 130, 310, 310}));
}

TEST_F(TurnTakingSoundTest, OnlyASoundFileThatCannotBePlayedFailsASilentCopy) {
    output.unplayable = QStringList{QStringLiteral("/sounds/1.wav")};
    TurnTakingSound speaker(output, [] { return false; });
    SaverRun copy{state, surface, host, speaker, {}};

    Speak(copy, host, QStringLiteral("3"));
    EXPECT_TRUE(Record(0).PlaySound);
    EXPECT_EQ(Record(0).Wait, 0);

    Speak(copy, host, QStringLiteral("1"));
    EXPECT_EQ(output.measured.count(QStringLiteral("/sounds/1.wav")), 150);
    EXPECT_FALSE(Record(0).PlaySound);
    EXPECT_EQ(Record(0).Wait, 200);
    EXPECT_TRUE(output.played.isEmpty());
}

}  // namespace
}  // namespace zeto::test
