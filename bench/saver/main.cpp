// The screen-saver benchmarks need a Qt application; without a display they draw offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/JapaneseFonts.h"

namespace {

// The offscreen platform alone has one 800 × 600 screen; given a configuration file it has the
// 720p, 1080p and 4K screens the benchmarks run on, side by side. Under QT_SCALE_FACTOR=2 each
// keeps its device pixels at device pixel ratio 2. On another platform the benchmarks run on the
// screen of the size they name, when there is one, e.g. under `xvfb-run -s "-screen 0
// 1920x1080x24"`.
void AddBenchmarkScreens(const QTemporaryDir& folder) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen")) {
        return;
    }
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    config.open(QIODevice::WriteOnly);
    config.write(R"({"screens": [
        {"name": "720p", "x": 0, "y": 0, "width": 1280, "height": 720,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "1080p", "x": 1280, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "4K", "x": 3200, "y": 0, "width": 3840, "height": 2160,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir screens;
    AddBenchmarkScreens(screens);
    QApplication application(argc, argv);
    // The record's Windows font names, drawn in the faces the program draws them in.
    zeto::SetUpJapaneseFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
