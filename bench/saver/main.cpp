// The screen-saver benchmarks need a Qt application; without a display they draw offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/JapaneseFonts.h"

namespace {

// The offscreen platform alone has one 800 × 600 screen. That one stays first, the primary
// screen the one-character benchmark runs on; the grid benchmarks run on a 1920 × 1080 one beside
// it. With QT_SCALE_FACTOR=2 every size is halved: the third screen becomes 1920 × 1080 at device
// pixel ratio 2, where the grid benchmarks with ratio 2 run.
void AddFullHdScreen(const QTemporaryDir& folder) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen")) {
        return;
    }
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    config.open(QIODevice::WriteOnly);
    config.write(R"({"screens": [
        {"name": "Offscreen", "x": 0, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "FullHd", "x": 800, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "FullHdRatio2", "x": 2720, "y": 0, "width": 3840, "height": 2160,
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
    AddFullHdScreen(screens);
    QApplication application(argc, argv);
    // The record's Windows font names, drawn in the faces the program draws them in.
    zeto::SetUpJapaneseFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
