// A character's voice on the real sound output when the server does not answer: the tries go on
// at their pace, the record falls silent once, and input ends the run between two steps.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "PulseTestServer.h"
#include "SilentSocket.h"
#include "fakes/FakeHost.h"
#include "fakes/RecordingSurface.h"
#include "fakes/StepDriver.h"
#include "platform/pulse/PulseSound.h"
#include "saver/CharacterVoice.h"
#include "saver/RunState.h"
#include "saver/ScreenSaver.h"
#include "settings/Defaults.h"

namespace zeto::test {
namespace {

// The real output, counting what the voice asked of it.
class CountingSound : public Sound {
public:
    std::optional<int> Start(const QString& path) override {
        const std::optional<int> length = output.Start(path);
        ++tries;
        started += length ? 1 : 0;
        return length;
    }
    bool Playing() override { return output.Playing(); }
    void Stop() override { output.Stop(); }
    std::optional<int> Length(const QString& path) override { return output.Length(path); }

    PulseSound output;
    int tries = 0;
    int started = 0;
};

class VoiceWithoutAnswerTest : public ::testing::Test {
protected:
    VoiceWithoutAnswerTest() {
        state.Settings.assign(1, DisplaySetting{});
        SetDefaults(state, 0);
        Record().PlaySound = true;
        Record().Wait = 0;
        Record().SoundFolder = folder.path() + QLatin1Char('/');
        for (const char* digit : {"1", "2", "3"}) {
            QFile::copy(QStringLiteral(ZETO_TEST_DATA "/sound/tone440_pcm16.wav"),
                        folder.filePath(QString::fromLatin1(digit) + QStringLiteral(".wav")));
        }
    }
    DisplaySetting& Record() { return state.Settings.front(); }

    // Speaks `character` as the display does, step by step, until heard, given up or ended.
    void Speak(const char* character) {
        ASSERT_TRUE(saver.Record().PlaySound);
        CharacterVoice voice(saver);
        voice.Begin(QString::fromLatin1(character));
        StepToEnd(voice, host);
    }

    // Starts `server`, lets the first character be heard through it in real time, then stops it.
    void HeardThenStopped(PulseTestServer& server) {
        ASSERT_TRUE(server.Start()) << server.Log().toStdString();
        qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
        host.realTime = true;
        Speak("1");
        ASSERT_EQ(sound.started, 1) << server.Log().toStdString();
        ASSERT_TRUE(Record().PlaySound);
        server.Pause();
    }

    // A key press after the `n`th step, handled as the saver window does.
    void KeyAfterStep(int n) {
        host.onPump = [this, n] {
            if (host.pumps == n) {
                OnCharacterKey(saver);
                sound.Stop();
            }
        };
    }

    // Forgets the server once the output, and with it the sound thread, has gone.
    struct ServerForgotten {
        ~ServerForgotten() { qunsetenv("PULSE_SERVER"); }
    } serverForgotten;
    QTemporaryDir folder;
    AppState state;
    RecordingSurface surface;
    FakeHost host;
    CountingSound sound;
    SaverRun saver{state, surface, host, sound, {}};
};

// The two kinds of server that take the connection and never answer.
enum class Unanswering { HungSocket, StoppedServer };

class UnansweringServerTest : public VoiceWithoutAnswerTest,
                              public ::testing::WithParamInterface<Unanswering> {};

// The tries come as fast as the steps do here: a try that waited for the server would take the
// 2 s a connection is given, and the socket would see one connection per try.
TEST_P(UnansweringServerTest, TheTriesFailAtOnceThenTheRecordIsSilentWithALongerInterval) {
    SilentSocket hung(folder.filePath(QStringLiteral("native")));
    PulseTestServer stopped;
    if (GetParam() == Unanswering::HungSocket) {
        ASSERT_TRUE(hung.Listening());
        qputenv("PULSE_SERVER", hung.Address());
    } else {
        ASSERT_TRUE(stopped.Start()) << stopped.Log().toStdString();
        stopped.Pause();
        qputenv("PULSE_SERVER", stopped.Address().toLocal8Bit());
    }

    Speak("1");
    EXPECT_EQ(sound.tries, 150);
    EXPECT_EQ(sound.started, 0);
    EXPECT_EQ(host.sleeps, std::vector<int>(150, 10));
    EXPECT_FALSE(Record().PlaySound);
    EXPECT_EQ(Record().Wait, 200);
    EXPECT_FALSE(sound.Playing());
    if (GetParam() == Unanswering::HungSocket) {
        EXPECT_EQ(hung.AwaitConnections(1), 1);
    } else {
        stopped.Resume();
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, UnansweringServerTest,
                         ::testing::Values(Unanswering::HungSocket, Unanswering::StoppedServer),
                         [](const ::testing::TestParamInfo<Unanswering>& server) {
                             return server.param == Unanswering::HungSocket ? "HungSocket"
                                                                            : "StoppedServer";
                         });

TEST_F(VoiceWithoutAnswerTest, AKeyDuringTheTriesEndsTheRunBeforeTheNextStep) {
    SilentSocket hung(folder.filePath(QStringLiteral("native")));
    ASSERT_TRUE(hung.Listening());
    qputenv("PULSE_SERVER", hung.Address());
    KeyAfterStep(20);
    Speak("1");
    EXPECT_TRUE(host.Ended());
    EXPECT_EQ(sound.tries, 20);
    EXPECT_TRUE(Record().PlaySound);
    EXPECT_FALSE(sound.Playing());
}

// The sound in progress when the server stops is waited out until the server is given up for
// stalled; from then on the server counts as one that does not answer, not as one that plays.
TEST_F(VoiceWithoutAnswerTest, AServerStoppedDuringTheRunCostsOneSoundAndTheTriesOnce) {
    PulseTestServer server;
    ASSERT_NO_FATAL_FAILURE(HeardThenStopped(server));
    const int triesBefore = sound.tries;
    Speak("2");
    EXPECT_EQ(sound.tries, triesBefore + 1);
    EXPECT_EQ(sound.started, 2);
    EXPECT_TRUE(Record().PlaySound);

    Speak("3");
    EXPECT_EQ(sound.tries, triesBefore + 1 + 150);
    EXPECT_EQ(sound.started, 2);
    EXPECT_FALSE(Record().PlaySound);
    EXPECT_EQ(Record().Wait, 200);
    server.Resume();
}

TEST_F(VoiceWithoutAnswerTest, AKeyWhileASoundWaitsOnAStoppedServerEndsTheRunBeforeTheNextStep) {
    PulseTestServer server;
    ASSERT_NO_FATAL_FAILURE(HeardThenStopped(server));
    // The first step starts the sound; the key comes while it is waited for.
    KeyAfterStep(host.pumps + 3);
    const int pumpsBefore = host.pumps;
    Speak("2");
    EXPECT_TRUE(host.Ended());
    EXPECT_EQ(host.pumps, pumpsBefore + 3);
    EXPECT_EQ(sound.started, 2);
    EXPECT_FALSE(sound.Playing());
    server.Resume();
}

}  // namespace
}  // namespace zeto::test
