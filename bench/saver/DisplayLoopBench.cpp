// The one-character display at Wait 0 without sound on the real window surface, against the same
// drawing with no event handling: handling input at every character must keep at least half the
// bare rate, because repaints are limited to one per display refresh.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchState.h"
#include "platform/qt/SaverWindow.h"
#include "saver/Cycle.h"
#include "saver/OneCharacter.h"
#include "settings/PackedColors.h"

namespace zeto {
namespace {

constexpr int kCharacters = 2000;

void BM_DisplayLoopWithEvents(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = DigitsState(folder, kCharacters);
    WindowRun run(state);
    long long shown = 0;
    for (auto _ : bench) {
        StartCycle(run.Saver);
        PrepareOneByOne(run.Saver);
        shown += ShowOneByOne(run.Saver);
    }
    bench.SetItemsProcessed(shown);
}
BENCHMARK(BM_DisplayLoopWithEvents)->Unit(benchmark::kMillisecond);

// The same surface operations per character, and nothing else.
void BM_BareDrawing(benchmark::State& bench) {
    QTemporaryDir folder;
    AppState state = DigitsState(folder, kCharacters);
    const DisplaySetting& record = state.Settings[0];
    SaverWindow window;
    Surface& screen = window.DrawingSurface();
    window.ShowAndFocus();
    screen.SetFont(FontSpec{record.FontName, record.FontSize, record.FontBold, record.FontItalic});
    const double x0 = screen.ScaleWidth() / 2 - record.FontSize * 10.0;
    const double y0 = screen.ScaleHeight() / 2 - record.FontSize * 10.0;
    long long shown = 0;
    for (auto _ : bench) {
        for (int i = 0; i < kCharacters; ++i) {
            screen.SetCurrentX(x0);
            screen.SetCurrentY(y0);
            screen.SetForeColor(
                PackRGB(record.NumberColors[kOneByOneDigitColors + i % kDigitCount]));
            screen.DrawText(QString(QChar(u'0' + i % 10)), LineEnd::EndLine);
            screen.Clear();
        }
        shown += kCharacters;
    }
    bench.SetItemsProcessed(shown);
}
BENCHMARK(BM_BareDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeto
