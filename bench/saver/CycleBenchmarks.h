// The three ways each display is timed on a screen of a given size: the real loop on a window with
// its events and repaints, the recorded drawing replayed on a bare image surface, and the same
// drawing copied from pre-rendered glyph masks, the limit the other two are held against.
#pragma once

#include <benchmark/benchmark.h>

#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "BenchState.h"
#include "saver/Cycle.h"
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

// Steps `step` on the event loop, as the program's timer does, with the window's events and
// repaints in between, until it returns nothing.
void ShowOnEvents(WindowRun& run, const std::function<StepDelay()>& step);

// One whole cycle on the event loop as the program runs it: the clear of the cycle before, the
// start of this one, its preparation, and the display stepped to its end; how many characters it
// showed.
template <class DisplaySteps>
long long CycleOnEventLoop(WindowRun& run, void (*prepare)(SaverRun& saver)) {
    std::optional<DisplaySteps> display;
    ShowOnEvents(run, [&] {
        if (!display) {
            run.Saver.Screen.Clear();
            StartCycle(run.Saver);
            prepare(run.Saver);
            display.emplace(run.Saver);
        }
        return display->Step();
    });
    return display->Shown();
}

// One display: its steps after StartCycle, and what its benchmarks report.
struct Display {
    void (*Prepare)(SaverRun& saver);
    long long (*Show)(SaverRun& saver);
    long long (*CycleWithEvents)(WindowRun& run, void (*prepare)(SaverRun& saver));
    // Counters and checks after the timed loop; `shown` is the characters of all iterations.
    void (*Report)(benchmark::State& bench, const RunState& run, long long shown);
};

// Whole cycles on a window covering the screen `screenHeight` high, each with its clear, start
// and preparation.
void TimeWithEvents(benchmark::State& bench, AppState& state, const Display& display,
                    int screenHeight);
// One recorded cycle and the clear after it drawn again on an image surface of the same size,
// with no window.
void TimeOnSurface(benchmark::State& bench, AppState& state, const Display& display,
                   int screenHeight);
// One recorded cycle and the clear after it copied from glyph masks into an image of the same
// size; a clear fills only what was drawn since the one before.
void TimeMaskCopy(benchmark::State& bench, AppState& state, const Display& display,
                  int screenHeight);

}  // namespace zeto
