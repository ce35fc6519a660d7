// The three ways each display is timed on a screen of a given size: the real loop on a window with
// its events and repaints, the recorded drawing replayed on a bare image surface, and the same
// drawing copied from pre-rendered glyph masks, the limit the other two are held against.
#pragma once

#include <benchmark/benchmark.h>

#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

#include "BenchState.h"
#include "saver/RunState.h"
#include "saver/Steps.h"
#include "settings/AppState.h"

namespace zeto {

// The screens every display runs on, by height in device pixels: 720p, 1080p and 4K, all 16:9.
inline const std::vector<std::int64_t> kScreenHeights{720, 1080, 2160};
QSize ScreenPixels(int height);

// Steps a display of the prepared cycle to its end at once; how many characters it showed.
template <class DisplaySteps>
long long ShowAtOnce(SaverRun& saver) {
    DisplaySteps display(saver);
    do {
        saver.Run.StepStarted = saver.Services.Milliseconds();
    } while (display.Step());
    return display.Shown();
}

// Steps a display of the prepared cycle on the event loop, as the program's timer does, with the
// window's events and repaints in between; how many characters it showed.
void ShowOnEvents(WindowRun& run, const std::function<StepDelay()>& step);
template <class DisplaySteps>
long long ShowOnEventLoop(WindowRun& run) {
    DisplaySteps display(run.Saver);
    ShowOnEvents(run, [&display] { return display.Step(); });
    return display.Shown();
}

// One display: its steps after StartCycle, and what its benchmarks report.
struct Display {
    void (*Prepare)(SaverRun& saver);
    long long (*Show)(SaverRun& saver);
    long long (*ShowWithEvents)(WindowRun& run);
    // Counters and checks after the timed loop; `shown` is the characters of all iterations.
    void (*Report)(benchmark::State& bench, const RunState& run, long long shown);
};

// Whole cycles on a window covering the screen `screenHeight` high, StartCycle and the
// preparation untimed.
void TimeWithEvents(benchmark::State& bench, AppState& state, const Display& display,
                    int screenHeight);
// One recorded cycle drawn again on an image surface of the same size, with no window.
void TimeOnSurface(benchmark::State& bench, AppState& state, const Display& display,
                   int screenHeight);
// One recorded cycle copied from glyph masks into an image of the same size; a clear fills only
// what was drawn since the one before.
void TimeMaskCopy(benchmark::State& bench, AppState& state, const Display& display,
                  int screenHeight);

}  // namespace zeto
