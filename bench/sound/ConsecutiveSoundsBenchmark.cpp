// The pause between two short sounds played one after the other, as the sink's output shows it,
// how long Start takes to return and how much longer than the sound itself it is heard as playing;
// how long Stop takes to silence a sound; the memory a huge file takes while it plays.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "PulseTestServer.h"
#include "StartTrying.h"
#include "WaveHeader.h"
#include "platform/pulse/PulseSound.h"

namespace zeto {
namespace {

using test::PulseTestServer;

// Both tones last 0.3 s, about as long as a spoken digit.
constexpr double kSoundMs = 300;
// The tones peak at half of full scale; the recording's noise floor is 0.
constexpr int kAudible = 1'000;
// Quiet stretches shorter than this are a tone's zero crossings (about 0.05 ms), not a pause.
constexpr double kShortestPauseMs = 0.25;

// Starts `path` as a character's voice does and returns once it has been played out, as a caller
// polling every millisecond sees it; false when it did not start. The times taken are added to
// `startMs` and `playMs`.
bool PlayThrough(PulseSound& sound, const QString& path, double& startMs, double& playMs) {
    QElapsedTimer timer;
    timer.start();
    if (test::StartTrying(sound, path).length == std::nullopt) {
        return false;
    }
    startMs += timer.nsecsElapsed() / 1e6;
    while (sound.Playing()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    playMs += timer.nsecsElapsed() / 1e6;
    return true;
}

struct Stretch {
    size_t first;
    size_t last;
};

double Milliseconds(size_t samples) {
    return samples * 1000.0 / PulseTestServer::kRecordRate;
}

// The audible parts of a recording, in order.
std::vector<Stretch> AudibleStretches(const std::vector<int16_t>& samples) {
    const auto shortestPause =
        static_cast<size_t>(kShortestPauseMs * PulseTestServer::kRecordRate / 1000);
    std::vector<Stretch> stretches;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(static_cast<int>(samples[i])) <= kAudible) {
            continue;
        }
        if (stretches.empty() || i - stretches.back().last > shortestPause) {
            stretches.push_back({i, i});
        }
        stretches.back().last = i;
    }
    return stretches;
}

void ConsecutiveSounds(benchmark::State& state) {
    PulseTestServer server(state.range(0) != 0 ? PulseTestServer::SinkRewinds::Allowed
                                               : PulseTestServer::SinkRewinds::Disabled);
    if (!server.Start()) {
        state.SkipWithError("the sound server did not start");
        return;
    }
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
    const QString tones[] = {QStringLiteral(ZETO_SOUND_FIXTURES "/tone440_pcm16.wav"),
                             QStringLiteral(ZETO_SOUND_FIXTURES "/tone660_ulaw.wav")};
    PulseSound sound;
    double startMs = 0;
    double playMs = 0;
    // A fresh null sink holds the first sound back until its idle block has passed.
    if (!PlayThrough(sound, tones[0], startMs, playMs) || !server.StartRecording()) {
        state.SkipWithError("no sound");
        return;
    }

    startMs = 0;
    playMs = 0;
    size_t plays = 0;
    for (auto _ : state) {
        for (const QString& tone : tones) {
            if (!PlayThrough(sound, tone, startMs, playMs)) {
                state.SkipWithError("a sound failed");
                return;
            }
            ++plays;
        }
    }
    const std::vector<Stretch> heard = AudibleStretches(server.StopRecording());
    qunsetenv("PULSE_SERVER");

    // Sounds that follow each other without any pause show as one stretch of their joint length.
    size_t sounds = 0;
    double heardMs = 0;
    double gapSum = 0;
    double gapMax = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        const double length = Milliseconds(heard[i].last - heard[i].first + 1);
        sounds += std::max<size_t>(1, std::lround(length / kSoundMs));
        heardMs += length;
        if (i > 0) {
            const double gap = Milliseconds(heard[i].first - heard[i - 1].last - 1);
            gapSum += gap;
            gapMax = std::max(gapMax, gap);
        }
    }
    if (sounds != plays) {
        state.SkipWithError("the recording does not show each sound once");
        return;
    }
    state.counters["gap_ms"] = gapSum / (plays - 1);
    state.counters["gap_max_ms"] = gapMax;
    // Sound the recording lacks: where the sink rewinds, a sound's first milliseconds are cut.
    state.counters["missing_ms"] = kSoundMs - heardMs / plays;
    state.counters["start_ms"] = startMs / plays;
    state.counters["play_ms"] = playMs / plays;
    state.counters["sound_ms"] = kSoundMs;
}

// How long Start takes to return with a sound of three seconds (the first time with the tries
// while the connection is made), and Stop to silence it halfway through its first second, as a
// key press or SIGTERM would.
void StopWhilePlaying(benchmark::State& state) {
    PulseTestServer server;
    if (!server.Start()) {
        state.SkipWithError("the sound server did not start");
        return;
    }
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
    const QString sound = QStringLiteral(ZETO_SOUND_FIXTURES "/long_pcm8.wav");
    PulseSound output;
    double startMs = 0;
    double stopMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (test::StartTrying(output, sound).length == std::nullopt) {
            state.SkipWithError("no sound");
            return;
        }
        startMs += timer.nsecsElapsed() / 1e6;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        timer.start();
        output.Stop();
        stopMs += timer.nsecsElapsed() / 1e6;
    }
    qunsetenv("PULSE_SERVER");
    state.counters["start_ms"] = startMs / state.iterations();
    state.counters["stop_ms"] = stopMs / state.iterations();
}

BENCHMARK(StopWhilePlaying)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// This process's resident memory, in kB.
double ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble();
        }
    }
    return 0;
}

// The memory a sound of a day and a half (a 4 GB header over 1 GB of file) takes while it plays:
// it is read as it plays, so the memory stays what one chunk needs.
void HugeFileMemory(benchmark::State& state) {
    PulseTestServer server;
    QTemporaryDir folder;
    const QString huge = folder.filePath(QStringLiteral("huge.wav"));
    if (!server.Start() || !test::WriteWaveHeader(huge, 0xFFFF'FF00U, qint64(1) << 30)) {
        state.SkipWithError("no server or no file");
        return;
    }
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
    PulseSound output;
    double growth = 0;
    for (auto _ : state) {
        const double before = ResidentKilobytes();
        if (test::StartTrying(output, huge).length == std::nullopt) {
            state.SkipWithError("no sound");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        growth += ResidentKilobytes() - before;
        output.Stop();
    }
    qunsetenv("PULSE_SERVER");
    state.counters["rss_growth_kb"] = growth / state.iterations();
}

BENCHMARK(HugeFileMemory)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(ConsecutiveSounds)
    ->ArgName("rewinds")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zeto

BENCHMARK_MAIN();
