// The three ways each display is timed on a screen of a given size: the real loop on a window with
// its events and repaints, the recorded drawing replayed on a bare image surface, and the same
// drawing copied from pre-rendered glyph masks, the limit the other two are held against.
#pragma once

#include <benchmark/benchmark.h>

#include <QSize>
#include <cstdint>
#include <vector>

#include "saver/RunState.h"
#include "settings/AppState.h"

namespace zeto {

// The screens every display runs on, by height in device pixels: 720p, 1080p and 4K, all 16:9.
inline const std::vector<std::int64_t> kScreenHeights{720, 1080, 2160};
QSize ScreenPixels(int height);

// One display: its steps after StartCycle, and what its benchmarks report.
struct Display {
    void (*Prepare)(SaverRun& saver);
    long long (*Show)(SaverRun& saver);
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
