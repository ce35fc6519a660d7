#include "saver/ScreenSaver.h"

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

}  // namespace

void StartScreenSaver(SaverRun& saver) {
    saver.Services.SetWindowPos();
    mouse_off(saver.Services);
    saver.Run.SoundMap = ReadSoundMap(ConfigurationFile(saver.State));
    saver.Services.Show();
    ScreenSaver(saver);
}

void ScreenSaver(SaverRun& saver) {
    Host& host = saver.Services;
    while (!host.Ended()) {
        setting(saver);
        long long shown = 0;
        if (saver.Record().OneByOne) {
            Set0(saver);
            shown = ScreenSaver2(saver);
        } else if (!saver.Run.Text.AtEnd()) {
            // A grid of nothing would only wait and try the empty sound at every place.
            Setting1(saver);
            shown = ScreenSaver1(saver);
        }
        if (shown == 0) {
            host.Sleep(kEmptyCycleMilliseconds);
        }
        host.PumpEvents();
        if (host.Ended()) {
            return;
        }
        saver.Screen.Cls();
    }
}

void mouse_off(Host& host) {
    while (host.ShowCursor(false) >= 0) {
    }
}

void mouse_on(Host& host) {
    while (host.ShowCursor(true) < 0) {
    }
}

void OnCharacterKey(SaverRun& saver) {
    mouse_on(saver.Services);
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
        mouse_on(saver.Services);
        saver.Services.End();
    }
}

}  // namespace zeto
