// The grid display at Wait 0 without sound on a 1920 × 1080 window surface, with each way of
// erasing, against the same drawing on the surface alone: the events and the erase steps between
// the glyphs must keep at least half the bare rate. At device pixel ratio 2 the same grid is drawn
// into four times the pixels; comparing the ratios gives the cost of the sharper glyphs. The
// ratio 2 cases run under QT_SCALE_FACTOR=2, the ratio 1 cases without it; each skips the other.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>

#include "BenchState.h"
#include "DrawingRecorder.h"
#include "platform/qt/SaverWindow.h"
#include "saver/Cycle.h"
#include "saver/Grid.h"
#include "saver/GridColors.h"

namespace zeto {
namespace {

// Far more than a grid of 24-point characters holds on this screen.
constexpr int kCharacters = 20000;
constexpr QSize kScreenPixels(1920, 1080);

// The benchmark argument.
enum class Erasing { None, RowLag, Fade };

Erasing ErasingOf(const benchmark::State& bench) {
    return static_cast<Erasing>(bench.range(0));
}

// The second benchmark argument.
double RatioOf(const benchmark::State& bench) {
    return static_cast<double>(bench.range(1));
}

// The screen of 1920 × 1080 logical pixels at the benchmark's device pixel ratio, or the primary
// one when there is none.
QScreen* GridScreen(const benchmark::State& bench) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().size() == kScreenPixels &&
            screen->devicePixelRatio() == RatioOf(bench)) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

bool SurfaceIsFullSize(benchmark::State& bench, const SaverWindow& window) {
    if (window.DrawingSurface().Image().size() != kScreenPixels * RatioOf(bench)) {
        bench.SkipWithError("needs a 1920 x 1080 screen at this device pixel ratio");
        return false;
    }
    return true;
}

void ErasingAndRatio(benchmark::internal::Benchmark* bench) {
    bench->ArgsProduct({{0, 1, 2}, {1, 2}})->ArgNames({"erase", "ratio"});
}

// A horizontal gradient in 24 points over a text longer than the grid.
AppState GridState(const QTemporaryDir& folder, Erasing erasing) {
    AppState state = DigitsState(folder, kCharacters);
    DisplaySetting& record = state.Settings[0];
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

void BM_GridLoopWithEvents(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = GridState(folder, ErasingOf(bench));
    WindowRun run(state, GridScreen(bench));
    if (!SurfaceIsFullSize(bench, run.Window)) {
        return;
    }
    long long shown = 0;
    for (auto _ : bench) {
        // Reading the text, measuring the grid and clearing the screen belong to the cycle.
        bench.PauseTiming();
        StartCycle(run.Saver);
        PrepareGrid(run.Saver);
        bench.ResumeTiming();
        shown += ShowGrid(run.Saver);
    }
    ReportGrid(bench, run.Saver.Run, shown);
}
BENCHMARK(BM_GridLoopWithEvents)->Apply(ErasingAndRatio)->Unit(benchmark::kMillisecond);

// What one grid drew, erasing included, drawn again with no event handling: for the fade that is
// as many glyphs as that grid's trail repainted.
void BM_GridBareDrawing(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = GridState(folder, ErasingOf(bench));
    WindowRun run(state, GridScreen(bench));
    if (!SurfaceIsFullSize(bench, run.Window)) {
        return;
    }
    Surface& screen = run.Window.DrawingSurface();
    DrawingRecorder recorder(screen);
    SaverRun recording{state, recorder, run.Services, run.Speaker, {}};
    StartCycle(recording);
    PrepareGrid(recording);
    recorder.Forget();
    const long long perGrid = ShowGrid(recording);
    long long shown = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        screen.Clear();
        bench.ResumeTiming();
        recorder.Replay(screen);
        shown += perGrid;
    }
    ReportGrid(bench, recording.Run, shown);
    bench.counters["glyphs_per_character"] =
        static_cast<double>(recorder.GlyphCount()) / static_cast<double>(perGrid);
}
BENCHMARK(BM_GridBareDrawing)->Apply(ErasingAndRatio)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeto
