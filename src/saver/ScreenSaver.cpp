#include "saver/ScreenSaver.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <cmath>

#include "saver/Cycle.h"
#include "saver/Grid.h"
#include "saver/GridColors.h"
#include "saver/OneCharacter.h"
#include "settings/Configuration.h"

namespace zeto {

namespace {

// A cycle that shows nothing (no file, an empty text, a font too wide for one column) keeps its
// background this long, so a run of such cycles does not keep the processor busy.
constexpr int kEmptyCycleMilliseconds = 500;
constexpr double kPointerSlack = 5;
// Each cycle's characters and time, for measuring the rate:
// QT_LOGGING_RULES="zeto.saver.info=true".
Q_LOGGING_CATEGORY(cycleLog, "zeto.saver", QtWarningMsg)

}  // namespace

void StartScreenSaver(SaverRun& saver) {
    saver.Services.SetWindowPos();
    HidePointer(saver.Services);
    saver.Run.SoundMap = ReadSoundMap(ConfigurationFile(saver.State));
    saver.Services.Show();
    RunCycles(saver);
}

void RunCycles(SaverRun& saver) {
    Host& host = saver.Services;
    while (!host.Ended()) {
        QElapsedTimer cycle;
        cycle.start();
        StartCycle(saver);
        long long shown = 0;
        if (saver.Record().OneByOne) {
            PrepareOneByOne(saver);
            shown = ShowOneByOne(saver);
        } else if (!saver.Run.Text.AtEnd()) {
            // A grid of nothing would only wait and try the empty sound at every place.
            PrepareGrid(saver);
            shown = ShowGrid(saver);
        }
        qCInfo(cycleLog, "%lld characters in %lld ms", shown, cycle.elapsed());
        if (shown == 0) {
            host.Sleep(kEmptyCycleMilliseconds);
        }
        host.PumpEvents();
        if (host.Ended()) {
            return;
        }
        saver.Screen.Clear();
    }
}

void HidePointer(Host& host) {
    while (host.ShowCursor(false) >= 0) {
    }
}

void ShowPointer(Host& host) {
    while (host.ShowCursor(true) < 0) {
    }
}

void OnCharacterKey(SaverRun& saver) {
    ShowPointer(saver.Services);
    saver.Services.End();
}

void OnPointerMove(SaverRun& saver, double x, double y) {
    RunState& run = saver.Run;
    if (!run.MouseSeen) {
        run.MouseX = x;
        run.MouseY = y;
        run.MouseSeen = true;
    }
    if (std::abs(x - run.MouseX) > kPointerSlack || std::abs(y - run.MouseY) > kPointerSlack) {
        ShowPointer(saver.Services);
        saver.Services.End();
    }
}

}  // namespace zeto
