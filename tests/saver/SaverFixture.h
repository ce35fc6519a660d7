// A screen-saver run over fakes: recording surface, scripted host and sound, records in memory,
// data files in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "fakes/FakeHost.h"
#include "fakes/FakeSound.h"
#include "fakes/RecordingSurface.h"
#include "fakes/StepDriver.h"
#include "saver/CharacterVoice.h"
#include "saver/CycleSteps.h"
#include "saver/GridDisplay.h"
#include "saver/OneByOneDisplay.h"
#include "saver/RunState.h"
#include "settings/Defaults.h"

namespace zeto::test {

class SaverTest : public ::testing::Test {
protected:
    SaverTest() {
        state.ProgramFolder = folder.path() + QLatin1Char('/');
        state.SettingsFolder = state.ProgramFolder;
        UseRecords(1);
    }

    // `count` default records, each showing its own data file "data<i>.txt".
    void UseRecords(int count) {
        state.Settings.assign(static_cast<std::size_t>(count), DisplaySetting{});
        for (int i = 0; i < count; ++i) {
            SetDefaults(state, i);
            Record(i).DataFile = folder.filePath(QStringLiteral("data%1.txt").arg(i));
            Record(i).SoundFolder = QStringLiteral("/sounds/");
            Record(i).FontSize = 300;
            // Tests that want random colours ask for them.
            Record(i).RandomFlags = {};
        }
    }

    DisplaySetting& Record(int i) { return state.Settings[static_cast<std::size_t>(i)]; }

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void WriteData(int record, const QByteArray& bytes) {
        WriteFile(QStringLiteral("data%1.txt").arg(record), bytes);
    }

    // The prepared cycle's text shown by its display as the timer steps it; how many were shown.
    long long ShowOneByOne() {
        OneByOneDisplay display(saver);
        StepToEnd(display, host);
        return display.Shown();
    }
    long long ShowGrid() {
        GridDisplay display(saver);
        StepToEnd(display, host);
        return display.Shown();
    }
    // Cycles until input ends the run.
    void RunCycles() {
        CycleSteps cycles(saver);
        StepUntilEnded(cycles, host);
    }
    // The sound of `character` in `run`, tried and heard to its end.
    static void Speak(SaverRun& run, FakeHost& runHost, const QString& character) {
        CharacterVoice voice(run);
        voice.Begin(character);
        StepToEnd(voice, runHost);
    }
    void Speak(const QString& character) { Speak(saver, host, character); }

    // Ends the run at the `n`th PumpEvents, which follows each step.
    void EndAtPump(int n) {
        host.onPump = [this, n] {
            if (host.pumps >= n) {
                host.End();
            }
        };
    }

    QTemporaryDir folder;
    AppState state;
    RecordingSurface surface;
    FakeHost host;
    FakeSound sound;
    SaverRun saver{state, surface, host, sound, {}};
};

}  // namespace zeto::test
