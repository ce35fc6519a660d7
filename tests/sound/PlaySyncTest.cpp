// Playing a sound through to its end while the caller handles its events in between.
#include <gtest/gtest.h>

#include <memory>

#include "PulseTestServer.h"
#include "platform/pulse/PulseSound.h"

namespace zeto {
namespace {

TEST(PlaySyncTest, StopsAtOnceWhenToldToAndStaysUsable) {
    test::PulseTestServer server;
    ASSERT_TRUE(server.Start()) << server.Log().toStdString();
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
    int calls = 0;
    int stopAtCall = 3;
    PulseSound sound([&] { return ++calls != stopAtCall; });

    // Three seconds of sound would take about 150 calls.
    EXPECT_TRUE(sound.PlaySync(QStringLiteral(ZETO_TEST_DATA "/sound/long_pcm8.wav")));
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sound.Playing());

    stopAtCall = 0;
    EXPECT_TRUE(sound.PlaySync(QStringLiteral(ZETO_TEST_DATA "/sound/tone440_pcm16.wav")));
    EXPECT_GT(calls, 3);
    EXPECT_FALSE(sound.PlaySync(QStringLiteral(ZETO_TEST_DATA "/sound/none.wav")));
    qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace zeto
