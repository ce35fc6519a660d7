// Playing wave files through a private sound server and recording what the sink received.
#include "platform/pulse/PulseSound.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "PulseTestServer.h"

namespace zeto {
namespace {

using test::PulseTestServer;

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

    // The peak level the sink received while `path` played, with whether PlaySync succeeded.
    std::pair<bool, int> PlayAndRecord(const QString& path) {
        EXPECT_TRUE(server_->StartRecording()) << server_->Log().toStdString();
        const bool played = sound_.PlaySync(path);
        return {played, Peak(server_->StopRecording())};
    }

    static std::unique_ptr<PulseTestServer> server_;
    QTemporaryDir folder_;
    int calls_ = 0;
    int stopAtCall_ = 0;
    PulseSound sound_{[this] { return ++calls_ != stopAtCall_; }};
};

std::unique_ptr<PulseTestServer> PulseSoundTest::server_;

// The fixtures peak at half of full scale; silence records as 0.
constexpr int kAudible = 4'000;

TEST_F(PulseSoundTest, PlaysPcmMuLawAndAdpcmFilesToTheSink) {
    // One output for all: the second keeps the first one's stream, the third needs a new one.
    for (const char* name : {"tone440_pcm16.wav", "tone660_ulaw.wav", "tone550_adpcm_stereo.wav"}) {
        const auto [played, peak] = PlayAndRecord(Fixture(name));
        EXPECT_TRUE(played) << name;
        EXPECT_GT(peak, kAudible) << name;
    }
}

TEST_F(PulseSoundTest, PlaysAFileWhoseNameIsSpelledInOtherLetterCase) {
    ASSERT_TRUE(
        QFile::copy(Fixture("tone440_pcm16.wav"), folder_.filePath(QStringLiteral("point.WAV"))));
    const auto [played, peak] = PlayAndRecord(folder_.filePath(QStringLiteral("Point.wav")));
    EXPECT_TRUE(played);
    EXPECT_GT(peak, kAudible);
}

// A character the data text holds as a NUL byte asks for a name no file can have; the system
// would read it as the shorter path before the NUL, and Qt warns about it at every look.
TEST_F(PulseSoundTest, FailsOnFilesItCannotDecodeQuietlyAndWithoutPlayingThem) {
    QFile text(folder_.filePath(QStringLiteral("7.wav")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("RIFF but not really a wave file\n");
    text.close();
    static int warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++warnings; });
    for (const QString& path :
         {folder_.filePath(QStringLiteral("8.wav")), text.fileName(), folder_.path(),
          folder_.path() + QChar(u'\0') + QStringLiteral(".wav"),
          Fixture("tone440_pcm16.wav") + QChar(u'\0') + QStringLiteral(".wav")}) {
        EXPECT_FALSE(sound_.PlaySync(path)) << path.toStdString();
        EXPECT_EQ(sound_.Length(path), std::nullopt) << path.toStdString();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
}

TEST_F(PulseSoundTest, TellsHowLongAFilePlaysWithoutPlayingIt) {
    ASSERT_TRUE(server_->StartRecording()) << server_->Log().toStdString();
    EXPECT_EQ(sound_.Length(Fixture("tone440_pcm16.wav")), 300);
    EXPECT_EQ(sound_.Length(Fixture("long_pcm8.wav")), 3000);
    EXPECT_EQ(Peak(server_->StopRecording()), 0);
}

TEST_F(PulseSoundTest, FailsWithoutASoundServer) {
    qputenv("PULSE_SERVER", "unix:" + folder_.filePath(QStringLiteral("none")).toLocal8Bit());
    EXPECT_FALSE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
}

// The library says why at every attempt; a run retries every sound many times.
TEST_F(PulseSoundTest, WhyNoServerCanBeReachedIsSaidOnceUntilOneIs) {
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

    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
    const std::string first = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_FALSE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
    }
    const std::string repeated = testing::internal::GetCapturedStderr();

    qputenv("XDG_RUNTIME_DIR", runtime);
    qunsetenv("PULSE_CLIENTCONFIG");
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
    EXPECT_NE(first.find("Failed to create secure directory"), std::string::npos) << first;
    EXPECT_EQ(repeated, "");
    EXPECT_TRUE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
}

TEST_F(PulseSoundTest, ReconnectsAfterTheServerWentAway) {
    ASSERT_TRUE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
    server_ = std::make_unique<PulseTestServer>();
    ASSERT_TRUE(server_->Start()) << server_->Log().toStdString();
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());

    EXPECT_FALSE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
    EXPECT_TRUE(sound_.PlaySync(Fixture("tone440_pcm16.wav")));
}

TEST_F(PulseSoundTest, StopsAtOnceWhenToldToAndStaysUsable) {
    stopAtCall_ = 3;
    // Three seconds of sound would take about 150 calls.
    EXPECT_TRUE(sound_.PlaySync(Fixture("long_pcm8.wav")));
    EXPECT_EQ(calls_, 3);

    const auto [played, peak] = PlayAndRecord(Fixture("tone440_pcm16.wav"));
    EXPECT_TRUE(played);
    EXPECT_GT(peak, kAudible);
}

}  // namespace
}  // namespace zeto
