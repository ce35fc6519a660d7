// The three ways each display is timed on a screen of a given size: the real loop on a window with
// its events and repaints, the recorded drawing replayed on a bare image surface, and the same
// drawing copied from pre-rendered glyph masks, the limit the other two are held against.
#include "CycleBenchmarks.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <limits>
#include <memory>

#include "BenchState.h"
#include "DrawingRecorder.h"
#include "MaskCopy.h"
#include "platform/gui/ColorConversion.h"
#include "platform/qt/StepTimer.h"

namespace zeto {

namespace {

// The screen of that many device pixels, or null.
QScreen* ScreenOfPixels(QSize pixels) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().size() * screen->devicePixelRatio() == pixels) {
            return screen;
        }
    }
    return nullptr;
}

// A window covering the screen of the benchmark's size, or none when there is no such screen.
std::unique_ptr<WindowRun> RunOnScreen(benchmark::State& bench, AppState& state, int screenHeight) {
    QScreen* screen = ScreenOfPixels(ScreenPixels(screenHeight));
    if (screen == nullptr) {
        bench.SkipWithError("no screen of this size (offscreen platform or Xvfb at this size)");
        return nullptr;
    }
    bench.counters["ratio"] = screen->devicePixelRatio();
    return std::make_unique<WindowRun>(state, screen);
}

// One cycle of the display on the window, recorded after its preparation, and the clear that
// ends it.
struct RecordedCycle {
    RecordedCycle(WindowRun& run, AppState& state, const Display& display)
        : Recorder(run.Window.DrawingSurface()),
          Saver{state, Recorder, run.Services, run.Speaker, {}} {
        StartCycle(Saver);
        display.Prepare(Saver);
        Recorder.Forget();
        Shown = display.Show(Saver);
        Recorder.Clear();
    }

    DrawingRecorder Recorder;
    SaverRun Saver;
    long long Shown = 0;
};

double DotsPerInch(const ImageSurface& surface) {
    return kTwipsPerInch / surface.TwipsPerPixel();
}

// A bare surface like the window's, in the cycle's font and background.
std::unique_ptr<ImageSurface> SurfaceLike(const ImageSurface& window) {
    auto surface = std::make_unique<ImageSurface>(window.Image().size(), DotsPerInch(window));
    surface->SetFont(window.Font());
    surface->SetBackColor(window.BackColor());
    return surface;
}

}  // namespace

void ShowOnEvents(WindowRun& run, const std::function<StepDelay()>& step) {
    QEventLoop loop;
    StepTimer timer(run.Window, [&] {
        run.Saver.Run.StepStarted = run.Services.Milliseconds();
        if (const StepDelay delay = step()) {
            return *delay;
        }
        loop.quit();
        return std::numeric_limits<int>::max();
    });
    timer.Start();
    loop.exec();
    timer.Stop();
}

QSize ScreenPixels(int height) {
    return QSize(height * 16 / 9, height);
}

void TimeWithEvents(benchmark::State& bench, AppState& state, const Display& display,
                    int screenHeight) {
    const std::unique_ptr<WindowRun> run = RunOnScreen(bench, state, screenHeight);
    if (!run) {
        return;
    }
    long long shown = 0;
    for (auto _ : bench) {
        shown += display.CycleWithEvents(*run, display.Prepare);
    }
    display.Report(bench, run->Saver.Run, shown);
}

void TimeOnSurface(benchmark::State& bench, AppState& state, const Display& display,
                   int screenHeight) {
    const std::unique_ptr<WindowRun> run = RunOnScreen(bench, state, screenHeight);
    if (!run) {
        return;
    }
    const RecordedCycle cycle(*run, state, display);
    const std::unique_ptr<ImageSurface> surface = SurfaceLike(run->Window.DrawingSurface());
    long long shown = 0;
    for (auto _ : bench) {
        cycle.Recorder.Replay(*surface);
        shown += cycle.Shown;
    }
    display.Report(bench, cycle.Saver.Run, shown);
    bench.counters["glyphs_per_character"] =
        static_cast<double>(cycle.Recorder.GlyphCount()) / static_cast<double>(cycle.Shown);
}

void TimeMaskCopy(benchmark::State& bench, AppState& state, const Display& display,
                  int screenHeight) {
    const std::unique_ptr<WindowRun> run = RunOnScreen(bench, state, screenHeight);
    if (!run) {
        return;
    }
    const RecordedCycle cycle(*run, state, display);
    const ImageSurface& window = run->Window.DrawingSurface();
    const MaskCopy masks(cycle.Recorder.Drawn(), window.Font(), DotsPerInch(window));
    const QColor background = ToQColor(window.BackColor());
    QImage image(window.Image().size(), QImage::Format_RGB32);
    // Without the clears every glyph stays: the masks must give the surface's pixels.
    const std::unique_ptr<ImageSurface> surface = SurfaceLike(window);
    cycle.Recorder.Replay(*surface, false);
    image.fill(background);
    masks.Draw(image, false);
    if (image != surface->Image()) {
        bench.SkipWithError("the glyph masks draw other pixels than the surface");
        return;
    }
    // With them, the masks' clears must leave what the surface's leave: the cycle's own clears
    // and the one after it, which leaves the image as each cycle begins.
    surface->Clear();
    cycle.Recorder.Replay(*surface);
    image.fill(background);
    masks.Draw(image);
    if (image != surface->Image()) {
        bench.SkipWithError("the glyph masks clear other pixels than the surface");
        return;
    }
    long long shown = 0;
    for (auto _ : bench) {
        masks.Draw(image);
        benchmark::ClobberMemory();
        shown += cycle.Shown;
    }
    display.Report(bench, cycle.Saver.Run, shown);
}

}  // namespace zeto
