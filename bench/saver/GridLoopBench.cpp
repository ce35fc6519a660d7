// The grid display at Wait 0 without sound, with each way of erasing, on 720p, 1080p and 4K
// screens: whole cycles of the real loop on a window (the clear, the start and the preparation
// counted), one cycle's drawing and clear alone on an image surface, and the limit, the same
// glyphs (the fade's repainted trail included) and clear copied from masks. The events and the
// erase steps between the glyphs must keep at least half the surface rate. Under QT_SCALE_FACTOR=2
// each screen keeps its device pixels at ratio 2: half as many glyphs per line, each of four times
// the pixels, which gives the cost of the sharper glyphs.
//
// Run: build/bench/zeto_saver_bench --benchmark_filter=Grid --benchmark_repetitions=3 (offscreen,
// on screens of each size); bench/saver/compare_rates.py prints each rate as a share of the limit
// and of another build's.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchState.h"
#include "CycleBenchmarks.h"
#include "saver/GridColors.h"
#include "saver/GridDisplay.h"

namespace zeto {
namespace {

// Far more than a grid of 24-point characters holds on a 4K screen.
constexpr int kCharacters = 20000;

// The first benchmark argument.
enum class Erasing { None, RowLag, Fade };

Erasing ErasingOf(const benchmark::State& bench) {
    return static_cast<Erasing>(bench.range(0));
}

int ScreenHeightOf(const benchmark::State& bench) {
    return static_cast<int>(bench.range(1));
}

void ErasingAndScreen(benchmark::internal::Benchmark* bench) {
    bench->ArgsProduct({{0, 1, 2}, kScreenHeights})
        ->ArgNames({"erase", "screen"})
        ->Unit(benchmark::kMillisecond);
}

// A horizontal gradient in 24 points over a text longer than the grid.
AppState GridState(const QTemporaryDir& folder, Erasing erasing) {
    AppState state = DigitsState(folder, kCharacters);
    DisplaySetting& record = state.Settings[0];
    record.Mode = DisplayMode::Grid;
    record.FontSize = 24;
    record.ColorType = ColorRule::HorizontalGradient;
    record.EraseOn = erasing != Erasing::None;
    record.FadeOut = erasing == Erasing::Fade;
    record.SameSpeed = true;
    record.WordLine = 2;
    record.FadeSpeed = 10;
    return state;
}

void ReportGrid(benchmark::State& bench, const RunState& run, long long shown) {
    if (shown != run.ColumnCount * run.RowCount * bench.iterations()) {
        bench.SkipWithError("the data text is shorter than the grid");
    }
    bench.SetItemsProcessed(shown);
    bench.counters["columns"] = static_cast<double>(run.ColumnCount);
    bench.counters["rows"] = static_cast<double>(run.RowCount);
}

constexpr Display kGrid{PrepareGrid, ShowAtOnce<GridDisplay>, CycleOnEventLoop<GridDisplay>,
                        ReportGrid};

void BM_GridWithEvents(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = GridState(folder, ErasingOf(bench));
    TimeWithEvents(bench, state, kGrid, ScreenHeightOf(bench));
}
BENCHMARK(BM_GridWithEvents)->Apply(ErasingAndScreen);

// For the fade the replay draws as many glyphs as that grid's trail repainted.
void BM_GridOnSurface(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = GridState(folder, ErasingOf(bench));
    TimeOnSurface(bench, state, kGrid, ScreenHeightOf(bench));
}
BENCHMARK(BM_GridOnSurface)->Apply(ErasingAndScreen);

void BM_GridMaskCopy(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = GridState(folder, ErasingOf(bench));
    TimeMaskCopy(bench, state, kGrid, ScreenHeightOf(bench));
}
BENCHMARK(BM_GridMaskCopy)->Apply(ErasingAndScreen);

}  // namespace
}  // namespace zeto
