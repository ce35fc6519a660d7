// Playing wave files through a private sound server and recording what the sink received.
#include "platform/pulse/PulseSound.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "PulseTestServer.h"
#include "SilentSocket.h"
#include "StartTrying.h"
#include "WaveHeader.h"

namespace zeto {
namespace {

using test::PulseTestServer;
using test::StartTrying;

QString Fixture(const char* name) {
    return QStringLiteral(ZETO_TEST_DATA "/sound/") + QString::fromLatin1(name);
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (const int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Long enough for any sound here to have been played out many times over.
constexpr qint64 kDeadlineMs = 20'000;

// How long `sound` went on playing, in ms; nothing when it still played at the deadline.
std::optional<qint64> WaitUntilPlayedOut(PulseSound& sound) {
    QElapsedTimer waited;
    waited.start();
    while (sound.Playing()) {
        if (waited.elapsed() > kDeadlineMs) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return waited.elapsed();
}

// The threads this process runs now.
int ThreadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

class PulseSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = std::make_unique<PulseTestServer>();
        ASSERT_TRUE(server_->Start()) << server_->Log().toStdString();
        qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
    }

    static void TearDownTestSuite() {
        qunsetenv("PULSE_SERVER");
        server_.reset();
    }

    void SetUp() override { ASSERT_TRUE(server_ != nullptr); }

    // The peak level the sink received while `path` played to its end, with what Start said.
    std::pair<std::optional<int>, int> PlayAndRecord(const QString& path) {
        EXPECT_TRUE(server_->StartRecording()) << server_->Log().toStdString();
        const std::optional<int> length = StartTrying(sound_, path).length;
        EXPECT_NE(WaitUntilPlayedOut(sound_), std::nullopt);
        return {length, Peak(server_->StopRecording())};
    }

    // The peak level the sink puts out from now on, for a short while.
    int PeakFromNowOn() {
        EXPECT_TRUE(server_->StartRecording()) << server_->Log().toStdString();
        return Peak(server_->StopRecording());
    }

    static std::unique_ptr<PulseTestServer> server_;
    QTemporaryDir folder_;
    PulseSound sound_;
};

std::unique_ptr<PulseTestServer> PulseSoundTest::server_;

// The fixtures peak at half of full scale; silence records as 0.
constexpr int kAudible = 4'000;

TEST_F(PulseSoundTest, PlaysPcmMuLawAndAdpcmFilesToTheSink) {
    struct Case {
        const char* name;
        int milliseconds;
    };
    // One output for all: the second keeps the first one's stream, the third needs a new one.
    // ADPCM fills its last block with silence.
    for (const Case& sound : {Case{"tone440_pcm16.wav", 300}, Case{"tone660_ulaw.wav", 300},
                              Case{"tone550_adpcm_stereo.wav", 309}}) {
        const auto [length, peak] = PlayAndRecord(Fixture(sound.name));
        EXPECT_EQ(length, sound.milliseconds) << sound.name;
        EXPECT_GT(peak, kAudible) << sound.name;
    }
}

TEST_F(PulseSoundTest, PlaysAFileWhoseNameIsSpelledInOtherLetterCase) {
    ASSERT_TRUE(
        QFile::copy(Fixture("tone440_pcm16.wav"), folder_.filePath(QStringLiteral("point.WAV"))));
    const auto [length, peak] = PlayAndRecord(folder_.filePath(QStringLiteral("Point.wav")));
    EXPECT_EQ(length, 300);
    EXPECT_GT(peak, kAudible);
}

TEST_F(PulseSoundTest, StartsWithoutWaitingAndPlaysForAboutTheLengthItTold) {
    const std::optional<int> length = StartTrying(sound_, Fixture("long_pcm8.wav")).length;
    // Three seconds of sound: a Start that played it through would find it over.
    EXPECT_TRUE(sound_.Playing());
    ASSERT_EQ(length, 3000);
    const std::optional<qint64> played = WaitUntilPlayedOut(sound_);
    ASSERT_NE(played, std::nullopt);
    // The server plays in real time; it may only take the last few ms ahead.
    EXPECT_GT(*played, *length - 200);
}

TEST_F(PulseSoundTest, StopSilencesTheSoundAtOnceAndTheNextOnePlays) {
    ASSERT_EQ(StartTrying(sound_, Fixture("long_pcm8.wav")).length, 3000);
    sound_.Stop();
    EXPECT_FALSE(sound_.Playing());
    EXPECT_EQ(PeakFromNowOn(), 0);
    sound_.Stop();

    const auto [length, peak] = PlayAndRecord(Fixture("tone440_pcm16.wav"));
    EXPECT_EQ(length, 300);
    EXPECT_GT(peak, kAudible);
}

// The second sound either keeps the stream (same format) or needs a new one.
TEST_F(PulseSoundTest, AnotherStartStopsTheSoundInProgress) {
    for (const char* name : {"long_pcm8.wav", "tone550_adpcm_stereo.wav"}) {
        ASSERT_EQ(StartTrying(sound_, Fixture("long_pcm8.wav")).length, 3000);
        const auto [length, peak] = PlayAndRecord(Fixture(name));
        EXPECT_GT(peak, kAudible) << name;
        EXPECT_EQ(PeakFromNowOn(), 0) << name;
    }
}

// Nothing is played of these, quietly; a FIFO or device would block or never end.
TEST_F(PulseSoundTest, RefusesFilesItCannotDecodeQuicklyQuietlyAndWithoutPlayingThem) {
    QFile text(folder_.filePath(QStringLiteral("7.wav")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("RIFF but not really a wave file\n");
    text.close();
    const QString fifo = folder_.filePath(QStringLiteral("fifo.wav"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    static int warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++warnings; });
    // A character the data text holds as a NUL byte asks for a name no file can have; the system
    // would read it as the shorter path before the NUL, and Qt warns about it at every look.
    for (const QString& path :
         {folder_.filePath(QStringLiteral("8.wav")), text.fileName(), folder_.path(), fifo,
          QStringLiteral("/dev/zero"), folder_.path() + QChar(u'\0') + QStringLiteral(".wav"),
          Fixture("tone440_pcm16.wav") + QChar(u'\0') + QStringLiteral(".wav")}) {
        EXPECT_EQ(sound_.Start(path), std::nullopt) << path.toStdString();
        EXPECT_FALSE(sound_.Playing()) << path.toStdString();
        EXPECT_EQ(sound_.Length(path), std::nullopt) << path.toStdString();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(StartTrying(sound_, Fixture("tone440_pcm16.wav")).length, 300);
}

TEST_F(PulseSoundTest, PlaysAFileCutShortAsFarAsItGoesAndStartsAHugeOneAtOnce) {
    // Half a second of the three its header announces.
    const QString cut = folder_.filePath(QStringLiteral("cut.wav"));
    ASSERT_TRUE(test::WriteWaveHeader(cut, 24'000, 44 + 4'000));
    const std::optional<int> cutLength = StartTrying(sound_, cut).length;
    ASSERT_NE(cutLength, std::nullopt);
    EXPECT_NE(WaitUntilPlayedOut(sound_), std::nullopt);

    // Four gigabytes announced, one held: a day and a half of sound, read as it plays.
    const QString huge = folder_.filePath(QStringLiteral("huge.wav"));
    ASSERT_TRUE(test::WriteWaveHeader(huge, 0xFFFF'FF00U, qint64(1) << 30));
    const std::optional<int> hugeLength = StartTrying(sound_, huge).length;
    ASSERT_NE(hugeLength, std::nullopt);
    EXPECT_GT(*hugeLength, 100'000'000);
    EXPECT_TRUE(sound_.Playing());
    sound_.Stop();
    EXPECT_FALSE(sound_.Playing());
}

TEST_F(PulseSoundTest, TellsHowLongAFilePlaysWithoutPlayingIt) {
    ASSERT_TRUE(server_->StartRecording()) << server_->Log().toStdString();
    EXPECT_EQ(sound_.Length(Fixture("tone440_pcm16.wav")), 300);
    EXPECT_EQ(sound_.Length(Fixture("long_pcm8.wav")), 3000);
    EXPECT_EQ(Peak(server_->StopRecording()), 0);
    EXPECT_FALSE(sound_.Playing());
}

// Every try reconnects; the sound thread is joined before the server is named again.
TEST_F(PulseSoundTest, PlaysNothingWithoutASoundServer) {
    qputenv("PULSE_SERVER", "unix:" + folder_.filePath(QStringLiteral("none")).toLocal8Bit());
    {
        PulseSound sound;
        const test::Tried tried = StartTrying(sound, Fixture("tone440_pcm16.wav"));
        EXPECT_EQ(tried.length, std::nullopt);
        EXPECT_EQ(tried.tries, 150);
        EXPECT_FALSE(sound.Playing());
    }
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
}

// A hung server takes the connection and never answers; a stopped one too. Each try fails at
// once while the one connection is still being made, and ending waits for neither.
TEST_F(PulseSoundTest, TriesFailAtOnceWhileAServerDoesNotAnswerAndEndingLeavesNoThread) {
    test::SilentSocket hung(folder_.filePath(QStringLiteral("native")));
    ASSERT_TRUE(hung.Listening());
    PulseTestServer stopped;
    ASSERT_TRUE(stopped.Start()) << stopped.Log().toStdString();
    stopped.Pause();
    struct Case {
        QByteArray address;
        // Where the connections can be counted.
        test::SilentSocket* socket;
    };
    for (const Case& server :
         {Case{hung.Address(), &hung}, Case{stopped.Address().toLocal8Bit(), nullptr}}) {
        qputenv("PULSE_SERVER", server.address);
        const int before = ThreadCount();
        {
            PulseSound sound;
            for (int attempt = 0; attempt < 150; ++attempt) {
                EXPECT_EQ(sound.Start(Fixture("tone440_pcm16.wav")), std::nullopt) << attempt;
                EXPECT_FALSE(sound.Playing());
            }
            // A try that waited for a connection of its own would have made one for each try.
            if (server.socket != nullptr) {
                EXPECT_EQ(server.socket->AwaitConnections(1), 1);
            }
            sound.Stop();
        }
        EXPECT_EQ(ThreadCount(), before) << server.address.toStdString();
    }
    stopped.Resume();
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
}

TEST_F(PulseSoundTest, ASoundEndsWhenTheServerStopsTakingItAndTheNextOnePlaysOnceItGoesOn) {
    ASSERT_EQ(StartTrying(sound_, Fixture("long_pcm8.wav")).length, 3000);
    server_->Pause();
    EXPECT_NE(WaitUntilPlayedOut(sound_), std::nullopt);
    server_->Resume();

    const auto [length, peak] = PlayAndRecord(Fixture("tone440_pcm16.wav"));
    EXPECT_EQ(length, 300);
    EXPECT_GT(peak, kAudible);
}

// The library says why at every attempt; a run retries every sound many times.
TEST_F(PulseSoundTest, WhyNoServerCanBeReachedIsSaidOnceUntilOneIs) {
    // From a connection that worked, whatever ran before.
    ASSERT_EQ(StartTrying(sound_, Fixture("tone440_pcm16.wav")).length, 300);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString clientConfig = folder_.filePath(QStringLiteral("client.conf"));
    QFile config(clientConfig);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    qunsetenv("PULSE_SERVER");
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConfig));
    // A runtime folder that cannot be: a path through a plain file.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(clientConfig) + "/run");

    // Each phase's sound thread has ended before standard error is read.
    const auto triedAndSaid = [] {
        testing::internal::CaptureStderr();
        {
            PulseSound sound;
            EXPECT_EQ(StartTrying(sound, Fixture("tone440_pcm16.wav")).length, std::nullopt);
        }
        return testing::internal::GetCapturedStderr();
    };
    const std::string first = triedAndSaid();
    const std::string repeated = triedAndSaid();

    qputenv("XDG_RUNTIME_DIR", runtime);
    qunsetenv("PULSE_CLIENTCONFIG");
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
    EXPECT_NE(first.find("Failed to create secure directory"), std::string::npos) << first;
    EXPECT_EQ(repeated, "");
    EXPECT_EQ(StartTrying(sound_, Fixture("tone440_pcm16.wav")).length, 300);
}

TEST_F(PulseSoundTest, ReconnectsAfterTheServerWentAway) {
    ASSERT_EQ(StartTrying(sound_, Fixture("tone440_pcm16.wav")).length, 300);
    ASSERT_NE(WaitUntilPlayedOut(sound_), std::nullopt);
    server_ = std::make_unique<PulseTestServer>();
    ASSERT_TRUE(server_->Start()) << server_->Log().toStdString();
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());

    const auto [length, peak] = PlayAndRecord(Fixture("tone440_pcm16.wav"));
    EXPECT_EQ(length, 300);
    EXPECT_GT(peak, kAudible);
}

// The program ends on a key press or a signal while a sound plays.
TEST_F(PulseSoundTest, EndingWhileASoundPlaysLeavesNoThreadBehind) {
    const int before = ThreadCount();
    {
        PulseSound sound;
        ASSERT_EQ(StartTrying(sound, Fixture("long_pcm8.wav")).length, 3000);
        EXPECT_GT(ThreadCount(), before);
    }
    EXPECT_EQ(ThreadCount(), before);
    EXPECT_EQ(PeakFromNowOn(), 0);
}

}  // namespace
}  // namespace zeto
