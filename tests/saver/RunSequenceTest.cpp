// Whole runs as the user sees and hears them: every drawing operation and every sound, with the
// time it happens, for each display, colour rule, erase mode and sound case, against sequences
// kept in tests/data/sequences/. ZETO_RECORD_SEQUENCES=1 writes the sequences anew.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "SaverFixture.h"
#include "fakes/StepDriver.h"
#include "saver/CycleSteps.h"

namespace zeto::test {
namespace {

using Op = RecordingSurface::Op;

// The recording surface, writing each operation into a shared event list with the run's time.
class TimedSurface : public RecordingSurface {
public:
    // Each override notes the operation before passing it on, so a text line carries the pen
    // colour and position in force when it was drawn.
    TimedSurface(QStringList& events, std::function<long long()> clock)
        : RecordingSurface(700, 800), events_(events), clock_(std::move(clock)) {}

    void SetBackColor(PackedColor color) override {
        // The colour is written as six zero-padded hex digits.
        Note(QStringLiteral("back %1").arg(color, 6, 16, QLatin1Char('0')));
        RecordingSurface::SetBackColor(color);
        // Run counts these calls to tell when a new cycle has begun.
        ++backColors;
    }
    void DrawText(const QString& text, LineEnd end) override {
        Note(QStringLiteral("text '%1' %2 %3,%4 %5")
                 .arg(text)
                 .arg(ForeColor(), 6, 16, QLatin1Char('0'))
                 .arg(CurrentX())
                 .arg(CurrentY())
                 .arg(end == LineEnd::EndLine ? QStringLiteral("end") : QStringLiteral("on")));
        RecordingSurface::DrawText(text, end);
    }
    void Clear() override {
        Note(QStringLiteral("clear"));
        RecordingSurface::Clear();
    }

    int backColors = 0;

private:
    void Note(const QString& what) {
        // Each line starts with the fake host's time, so a kept sequence checks timing as well as
        // order.
        events_.append(QStringLiteral("%1 %2").arg(clock_()).arg(what));
    }

    QStringList& events_;
    std::function<long long()> clock_;
};

// The fake sound, writing each sound it is asked to play into the same list.
class TimedSound : public FakeSound {
public:
    TimedSound(QStringList& events, std::function<long long()> clock)
        : events_(events), clock_(std::move(clock)) {}

    // Every attempt is noted, including ones the fake answers with failure.
    std::optional<int> Start(const QString& path) override {
        events_.append(QStringLiteral("%1 sound %2").arg(clock_()).arg(path));
        return FakeSound::Start(path);
    }

private:
    QStringList& events_;
    std::function<long long()> clock_;
};

// name picks the sequence file, records is how many plain records the run gets, and setup changes
// the state and fakes before the run starts.
struct Scenario {
    const char* name;
    int records;
    std::function<void(AppState&, FakeHost&, FakeSound&)> setup;
};

DisplaySetting& First(AppState& state) {
    return state.Settings[0];
}

void Grid(DisplaySetting& record, ColorRule rule) {
    record.Mode = DisplayMode::Grid;
    record.ColorType = rule;
}

// Erasing without fading; sameSpeed and the row count go straight into the record.
void Erase(DisplaySetting& record, bool sameSpeed, std::int16_t rows) {
    record.EraseOn = true;
    record.FadeOut = false;
    record.SameSpeed = sameSpeed;
    record.WordLine = rows;
}

void Fade(DisplaySetting& record, std::int16_t speed) {
    record.EraseOn = true;
    record.FadeOut = true;
    record.FadeSpeed = speed;
}

// Seven fixed values, so scenarios with random colours or order replay the same run each time.
const std::vector<double> kRandomValues{0.12, 0.71, 0.35, 0.93, 0.56, 0.04, 0.88};

const Scenario kScenarios[] = {
    {"one_by_one_silent", 1, [](AppState& s, FakeHost&, FakeSound&) { First(s).Wait = 30; }},
    {"one_by_one_sound", 1,
     [](AppState& s, FakeHost&, FakeSound& sound) {
         First(s).PlaySound = true;
         First(s).Wait = 20;
         sound.defaultLength = 120;
     }},
    {"one_by_one_random_colours", 1,
     [](AppState& s, FakeHost& host, FakeSound&) {
         First(s).RandomFlags[kRandomBackground] = true;
         First(s).RandomFlags[kRandomOneByOneDigits] = true;
         host.randomValues = kRandomValues;
     }},
    {"one_by_one_sound_fails", 1,
     [](AppState& s, FakeHost&, FakeSound& sound) {
         First(s).PlaySound = true;
         First(s).Wait = 5;
         sound.defaultAnswer = false;
     }},
    {"grid_digits_no_erase", 1,
     [](AppState& s, FakeHost&, FakeSound&) { Grid(First(s), ColorRule::DigitColors); }},
    {"grid_random_digits_sound", 1,
     [](AppState& s, FakeHost& host, FakeSound& sound) {
         Grid(First(s), ColorRule::DigitColors);
         First(s).RandomFlags[kRandomGridDigits] = true;
         First(s).PlaySound = true;
         First(s).Wait = 3;
         host.randomValues = kRandomValues;
         sound.defaultLength = 50;
         // As the fake's scripted answers, the first two sound starts fail and the third succeeds.
         sound.answers = {false, false, true};
     }},
    {"grid_horizontal_erase_same_speed", 1,
     [](AppState& s, FakeHost&, FakeSound&) {
         Grid(First(s), ColorRule::HorizontalGradient);
         Erase(First(s), true, 1);
         First(s).Wait = 5;
     }},
    {"grid_vertical_erase_rows", 1,
     [](AppState& s, FakeHost&, FakeSound&) {
         Grid(First(s), ColorRule::VerticalGradient);
         Erase(First(s), false, 2);
     }},
    {"grid_diagonal_fade", 1,
     [](AppState& s, FakeHost& host, FakeSound&) {
         Grid(First(s), ColorRule::DiagonalGradient);
         Fade(First(s), 3);
         First(s).Wait = 1;
         host.randomValues = kRandomValues;
     }},
    {"grid_random_gradient_fade_sound_fails", 1,
     [](AppState& s, FakeHost& host, FakeSound& sound) {
         Grid(First(s), ColorRule::HorizontalGradient);
         First(s).RandomFlags[RandomSlotOf(ColorRule::HorizontalGradient)] = true;
         First(s).RandomFlags[kRandomBackground] = true;
         Fade(First(s), 2);
         First(s).PlaySound = true;
         host.randomValues = kRandomValues;
         sound.defaultAnswer = false;
     }},
    {"grid_fade_without_erase", 1,
     [](AppState& s, FakeHost&, FakeSound&) {
         Grid(First(s), ColorRule::VerticalGradient);
         // EraseOn stays false from UsePlainRecords, so fading is asked for without erasing.
         First(s).FadeOut = true;
         First(s).FadeSpeed = 4;
     }},
    {"two_records_in_random_order", 2,
     [](AppState& s, FakeHost& host, FakeSound& sound) {
         s.RandomOrder = true;
         Grid(s.Settings[1], ColorRule::DigitColors);
         s.Settings[1].PlaySound = true;
         s.Settings[1].Wait = 7;
         First(s).Wait = 11;
         host.randomValues = kRandomValues;
         sound.defaultLength = 40;
     }},
    {"missing_and_empty_texts", 3,
     [](AppState& s, FakeHost&, FakeSound&) {
         // Record 0 points to a file that does not exist, and record 2 points to the empty
         // "data1.txt.empty" written by the constructor.
         First(s).DataFile += QStringLiteral(".missing");
         Grid(s.Settings[1], ColorRule::DigitColors);
         s.Settings[1].PlaySound = true;
         s.Settings[2].DataFile = s.Settings[1].DataFile + QStringLiteral(".empty");
     }},
};

class RunSequenceTest : public SaverTest {
protected:
    RunSequenceTest() {
        // Records 0 and 1 get different texts, so a sequence shows which record was displayed.
        WriteData(0, "3.14159265358979");
        WriteData(1, "2.718281828459045");
        WriteFile(QStringLiteral("data1.txt.empty"), "");
    }

    // `count` one-by-one records in list order, silent, without erasing or waiting.
    void UsePlainRecords(int count) {
        // Every record is reset to the same plain one-by-one setting, so each scenario's sequence
        // depends only on what its setup changes.
        UseRecords(count);
        state.RandomOrder = false;
        for (int i = 0; i < count; ++i) {
            Record(i).Mode = DisplayMode::OneByOne;
            Record(i).PlaySound = false;
            Record(i).Wait = 0;
            Record(i).FadeSpeed = 0;
            Record(i).EraseOn = false;
            Record(i).FontSize = 10;
        }
    }

    // Runs the saver over the scenario for three cycles of each record, and returns what happened
    // before the next cycle started.
    QStringList Run(const Scenario& scenario) {
        UsePlainRecords(scenario.records);
        QStringList events;
        FakeHost timedHost;
        // The lambda reads timedHost.now by reference, so both fakes stamp events with the current
        // fake time.
        const auto clock = [&] { return timedHost.now; };
        TimedSound timedSound(events, clock);
        TimedSurface timedSurface(events, clock);
        scenario.setup(state, timedHost, timedSound);
        // Three cycles for each record, for example 6 for two records.
        const int cycles = 3 * scenario.records;
        timedHost.onPump = [&] {
            // A back-colour call beyond the cycle count means the next cycle has started; 100000
            // pumps stops a run that never gets there.
            if (timedSurface.backColors > cycles || timedHost.pumps > 100000) {
                timedHost.End();
            }
        };
        // This run uses the timed fakes, not the fixture's surface, host and sound.
        SaverRun run{state, timedSurface, timedHost, timedSound, {}};
        CycleSteps steps(run);
        StepUntilEnded(steps, timedHost);
        QStringList kept;
        int backs = 0;
        for (const QString& event : events) {
            // The events are cut at the first back-colour line past the cycle count: with one
            // record, the fourth " back " line and everything after it are dropped.
            if (event.contains(QStringLiteral(" back ")) && ++backs > cycles) {
                break;
            }
            kept.append(event);
        }
        return kept;
    }

    static QString SequenceFile(const char* name) {
        return QStringLiteral(ZETO_TEST_DATA "/sequences/%1.txt").arg(QLatin1String(name));
    }
};

TEST_F(RunSequenceTest, EachRunDrawsAndSpeaksItsKeptSequence) {
    // Setting the variable to any value switches the test from checking the sequences to writing
    // them.
    const bool record = qEnvironmentVariableIsSet("ZETO_RECORD_SEQUENCES");
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        const QStringList events = Run(scenario);
        QFile file(SequenceFile(scenario.name));
        if (record) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(events.join(QLatin1Char('\n')).toUtf8() + '\n');
            // A rewritten file is not compared in the same run.
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QStringList kept =
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The sizes are compared first, so a missing or extra event fails before the per-event
        // check points to the first line that differs.
        ASSERT_EQ(events.size(), kept.size());
        for (qsizetype i = 0; i < events.size(); ++i) {
            ASSERT_EQ(events[i], kept[i]) << "event " << i;
        }
    }
}

}  // namespace
}  // namespace zeto::test
