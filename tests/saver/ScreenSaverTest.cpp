// The run as a whole: the window's start, the cycles, and the input that ends them.
#include <gtest/gtest.h>

#include "SaverFixture.h"
#include "platform/Profile.h"
#include "saver/ScreenSaver.h"
#include "settings/Configuration.h"
#include "settings/PackedColors.h"

namespace zeto::test {
namespace {

using Op = RecordingSurface::Op;

// Each test starts from a silent record 0 whose data file holds "12".
class ScreenSaverTest : public SaverTest {
protected:
    ScreenSaverTest() {
        Record(0).PlaySound = false;
        WriteData(0, "12");
    }
};

TEST_F(ScreenSaverTest, StartHidesThePointerReadsTheSoundMapAndShowsTheWindow) {
    SoundMapRows rows;
    rows[0] = {QStringLiteral("-"), QStringLiteral("minus")};
    // The map is written to the configuration file before the start, so the start must read it
    // from there.
    ASSERT_TRUE(WriteSoundMap(ConfigurationFile(state), rows).Ok());
    StartScreenSaver(saver);

    EXPECT_EQ(host.onTopCalls, 1);
    EXPECT_EQ(host.showCalls, 1);
    EXPECT_TRUE(host.pointerHidden);
    EXPECT_EQ(saver.Run.SoundMap[0].Character, QStringLiteral("-"));
    EXPECT_EQ(saver.Run.SoundMap[0].SoundName, QStringLiteral("minus"));
    EXPECT_TRUE(surface.Drawn().empty()) << "the cycles are stepped once the window shows";
}

TEST_F(ScreenSaverTest, CyclesRepeatTheTextUntilInputEndsThem) {
    // One character a step, and one for each cycle's end.
    Record(0).Wait = 1;
    // Pumps come after "1", after "2" and at the cycle's end, so the seventh pump follows the
    // third cycle's "1".
    EndAtPump(7);
    RunCycles();
    // Two characters and the pump between cycles, twice, then the first character again.
    QStringList drawn;
    for (const auto& entry : surface.Drawn()) {
        drawn << entry.text;
    }
    EXPECT_EQ(drawn, QStringList({"1", "2", "1", "2", "1"}));
    EXPECT_NE(surface.Log().back().op, Op::Clear) << "the screen is left as it was";
}

TEST_F(ScreenSaverTest, CyclesWithNothingToShowRestInsteadOfSpinning) {
    for (const bool oneByOne : {true, false}) {
        SCOPED_TRACE(oneByOne ? "one by one" : "grid");
        // A new host for each mode starts its sleep and pump counts at zero.
        host = FakeHost();
        sound.played.clear();
        Record(0).DataFile = folder.filePath(QStringLiteral("missing.txt"));
        Record(0).Wait = 0;
        Record(0).Mode = oneByOne ? DisplayMode::OneByOne : DisplayMode::Grid;
        Record(0).PlaySound = true;
        EndAtPump(4);
        RunCycles();
        EXPECT_TRUE(surface.Drawn().empty());
        EXPECT_TRUE(sound.played.isEmpty());
        // With nothing to show, four pumps bring three 500 ms rests and no drawing or sound.
        EXPECT_EQ(host.sleeps, (std::vector<int>{500, 500, 500}));
    }
}

TEST_F(ScreenSaverTest, AKeyShowsThePointerAndEndsTheRun) {
    host.HidePointer();
    OnCharacterKey(saver);
    EXPECT_TRUE(host.Ended());
    EXPECT_FALSE(host.pointerHidden);
}

TEST_F(ScreenSaverTest, PointerMovementBeyondFiveTwipsEndsTheRun) {
    struct Move {
        double x;
        double y;
    };
    struct Case {
        const char* name;
        std::vector<Move> moves;
        bool ends;
    };
    // The distance is measured on each axis from the first position: exactly 5 keeps the run
    // going, 6 ends it, and 108 ends it although it is only 4 past 104.
    const Case cases[] = {
        {"first position only", {{100, 100}}, false},
        {"3 twips of jitter", {{100, 100}, {103, 97}, {98, 103}}, false},
        {"exactly 5", {{100, 100}, {105, 95}}, false},
        {"6 across", {{100, 100}, {106, 100}}, true},
        {"6 down", {{100, 100}, {100, 94}}, true},
        {"drift measured from the first position", {{100, 100}, {104, 100}, {108, 100}}, true},
    };
    for (const Case& c : cases) {
        // A new host and run for each case, so each case's first move sets a new starting
        // position.
        FakeHost fresh;
        SaverRun run{state, surface, fresh, sound, {}};
        fresh.HidePointer();
        for (const Move& move : c.moves) {
            OnPointerMove(run, move.x, move.y);
        }
        EXPECT_EQ(fresh.Ended(), c.ends) << c.name;
        // The pointer is shown again exactly when the run ends.
        EXPECT_EQ(!fresh.pointerHidden, c.ends) << c.name;
    }
}

TEST_F(ScreenSaverTest, AFailingSoundChangesTheRecordInMemoryOnly) {
    const QString settingsFile = WriteFile(QStringLiteral("look.dat"), "kept as it is\n");
    Record(0).FilePath = settingsFile;
    Record(0).PlaySound = true;
    sound.defaultAnswer = false;
    // The run ends at the first pump after sound has been turned off for the record.
    host.onPump = [this] {
        if (!Record(0).PlaySound) {
            host.End();
        }
    };
    RunCycles();
    EXPECT_FALSE(Record(0).PlaySound);
    // Sound fails, so the record stops playing it and its wait becomes 200.
    EXPECT_EQ(Record(0).Wait, 200);
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The settings file on disk keeps its bytes.
    EXPECT_EQ(file.readAll(), QByteArray("kept as it is\n"));
}

}  // namespace
}  // namespace zeto::test
