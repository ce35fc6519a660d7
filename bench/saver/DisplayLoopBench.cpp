// The one-character display at Wait 0 without sound on 720p, 1080p and 4K screens: whole cycles
// of the real loop on a window (the clear, the start and the preparation counted), one cycle's
// drawing alone on an image surface, and the limit, the same glyphs copied from masks with only
// each glyph's pixels cleared. Handling input at every character must keep at
// least half the surface rate, because repaints are limited to one per display refresh.
//
// Run: build/bench/zeto_saver_bench --benchmark_filter=OneCharacter --benchmark_repetitions=3
// (offscreen, on screens of each size); bench/saver/compare_rates.py prints each rate as a share
// of the limit and of another build's.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchState.h"
#include "CycleBenchmarks.h"
#include "saver/OneByOneDisplay.h"

namespace zeto {
namespace {

constexpr int kCharacters = 2000;

void ReportCharacters(benchmark::State& bench, const RunState&, long long shown) {
    bench.SetItemsProcessed(shown);
}

constexpr Display kOneCharacter{PrepareOneByOne, ShowAtOnce<OneByOneDisplay>,
                                CycleOnEventLoop<OneByOneDisplay>, ReportCharacters};

int ScreenHeightOf(const benchmark::State& bench) {
    return static_cast<int>(bench.range(0));
}

void OnEachScreen(benchmark::internal::Benchmark* bench) {
    bench->ArgsProduct({kScreenHeights})->ArgNames({"screen"})->Unit(benchmark::kMillisecond);
}

void BM_OneCharacterWithEvents(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = DigitsState(folder, kCharacters);
    TimeWithEvents(bench, state, kOneCharacter, ScreenHeightOf(bench));
}
BENCHMARK(BM_OneCharacterWithEvents)->Apply(OnEachScreen);

void BM_OneCharacterOnSurface(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = DigitsState(folder, kCharacters);
    TimeOnSurface(bench, state, kOneCharacter, ScreenHeightOf(bench));
}
BENCHMARK(BM_OneCharacterOnSurface)->Apply(OnEachScreen);

void BM_OneCharacterMaskCopy(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = DigitsState(folder, kCharacters);
    TimeMaskCopy(bench, state, kOneCharacter, ScreenHeightOf(bench));
}
BENCHMARK(BM_OneCharacterMaskCopy)->Apply(OnEachScreen);

}  // namespace
}  // namespace zeto
