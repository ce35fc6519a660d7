/*
 * Starts a run by raising the window, hiding the pointer, loading the sound map and showing the
 * window; each way the run ends shows the pointer again before ending it.
 */
#include "saver/ScreenSaver.h"

#include <cmath>

#include "settings/Configuration.h"

namespace zeto {

namespace {

constexpr double kPointerSlack = 5;

}  // namespace

void StartScreenSaver(SaverRun& saver) {
    saver.Services.ShowOnTop();
    saver.Services.HidePointer();
    saver.Run.SoundMap = ReadSoundMap(ConfigurationFile(saver.State));
    saver.Services.Show();
}

void OnCharacterKey(SaverRun& saver) {
    saver.Services.ShowPointer();
    saver.Services.End();
}

void OnPointerMove(SaverRun& saver, double x, double y) {
    RunState& run = saver.Run;
    // The first position reported becomes the point every later move is measured against, so the
    // first event can never end the run.
    if (!run.MouseSeen) {
        run.MouseX = x;
        run.MouseY = y;
        run.MouseSeen = true;
    }
    if (std::abs(x - run.MouseX) > kPointerSlack || std::abs(y - run.MouseY) > kPointerSlack) {
        saver.Services.ShowPointer();
        saver.Services.End();
    }
}

}  // namespace zeto
