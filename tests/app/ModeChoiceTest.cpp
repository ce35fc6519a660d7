// The command-line switch and the window it opens.
#include "app/ModeChoice.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace zeto {
namespace {

struct SwitchCase {
    const char* arguments;
    Mode mode;
};

void PrintTo(const SwitchCase& switchCase, std::ostream* out) {
    *out << '"' << switchCase.arguments << '"';
}

class ModeChoiceTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ModeChoiceTest, FirstTwoCharactersAfterLeadingSpacesDecide) {
    EXPECT_EQ(ChooseMode(QString::fromUtf8(GetParam().arguments)), GetParam().mode)
        << "arguments: \"" << GetParam().arguments << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ModeChoiceTest,
    ::testing::Values(SwitchCase{"", Mode::SettingsWindow}, SwitchCase{"   ", Mode::SettingsWindow},
                      SwitchCase{"/c", Mode::SettingsWindow},
                      SwitchCase{"/C", Mode::SettingsWindow},
                      SwitchCase{"/c:1234", Mode::SettingsWindow},
                      SwitchCase{"/s", Mode::ScreenSaver}, SwitchCase{"   /s", Mode::ScreenSaver},
                      SwitchCase{"/S 0", Mode::ScreenSaver}, SwitchCase{"/sX", Mode::ScreenSaver},
                      SwitchCase{"/p 1234", Mode::Nothing}, SwitchCase{"/a", Mode::Nothing},
                      SwitchCase{"-s", Mode::Nothing}, SwitchCase{"s", Mode::Nothing},
                      SwitchCase{"/", Mode::Nothing}, SwitchCase{" /x /s", Mode::Nothing}));

// The whole command line: the watcher over a host's window, a host's window over the switch.
TEST(ModeAskedForTest, LongOptionsComeBeforeTheSwitch) {
    struct Case {
        std::vector<const char*> arguments;
        Mode mode;
    };
    const Case cases[] = {
        {{"/c", "--idle"}, Mode::IdleWatcher},
        {{"--idle", "--root"}, Mode::IdleWatcher},
        {{"/c", "--root"}, Mode::HostedScreenSaver},
        {{"--window-id", "12", "/s"}, Mode::HostedScreenSaver},
        {{"/s"}, Mode::ScreenSaver},
        {{"/p", "1234"}, Mode::Nothing},
        {{}, Mode::SettingsWindow},
    };
    for (const Case& c : cases) {
        QStringList arguments;
        for (const char* word : c.arguments) {
            arguments << QString::fromUtf8(word);
        }
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(ModeAskedFor(ReadLongOptions(arguments, QString()), arguments), c.mode);
    }
}

// What the long options should give: a host's window, an unknown option, or a bad window id.
struct LongOptionsCase {
    std::vector<const char*> arguments;
    const char* environmentWindow;
    std::optional<HostedWindow> hosted;
    QString unknown;
    std::optional<UnusableWindowId> badWindowId;
};

TEST(LongOptionsTest, HostsWindowsUnknownOptionsAndBadIdsAnywhereAmongTheArguments) {
    const auto window = [](bool isRoot, std::optional<quint64> id, bool fromEnvironment = false) {
        return std::optional<HostedWindow>(HostedWindow{isRoot, id, fromEnvironment});
    };
    const auto bad = [](const char* text, bool fromEnvironment = false) {
        return std::optional<UnusableWindowId>(
            UnusableWindowId{QString::fromUtf8(text), fromEnvironment});
    };
    const QString none;
    const LongOptionsCase cases[] = {
        // Words without two dashes are the switch rule's business.
        {{}, "", std::nullopt, none, std::nullopt},
        {{"/s"}, "", std::nullopt, none, std::nullopt},
        {{"-s"}, "", std::nullopt, none, std::nullopt},
        {{"/p", "1234"}, "", std::nullopt, none, std::nullopt},
        {{"/s", "--help"}, "", std::nullopt, none, std::nullopt},
        {{"-h"}, "", std::nullopt, none, std::nullopt},
        // A host's window.
        {{"--root"}, "", window(true, std::nullopt), none, std::nullopt},
        {{"-root"}, "", window(true, std::nullopt), none, std::nullopt},
        {{"/s", "--root"}, "", window(true, std::nullopt), none, std::nullopt},
        {{"--root"}, "0x2A", window(true, 0x2A, true), none, std::nullopt},
        {{"--window-id", "0x600E22"}, "", window(false, 0x600E22), none, std::nullopt},
        {{"--window-id=77"}, "", window(false, 77), none, std::nullopt},
        {{"-window-id", "6295074"}, "", window(false, 6295074), none, std::nullopt},
        {{"--root", "--window-id", "0X1a"}, "0x2A", window(true, 0x1A), none, std::nullopt},
        {{"--window-id", "12", "/s"}, "", window(false, 12), none, std::nullopt},
        // Not ours.
        {{"--bogus"}, "", std::nullopt, QStringLiteral("--bogus"), std::nullopt},
        {{"/s", "--bogus=1"}, "", std::nullopt, QStringLiteral("--bogus"), std::nullopt},
        {{"--windowid", "5"}, "", std::nullopt, QStringLiteral("--windowid"), std::nullopt},
        {{"--root", "--s"}, "", std::nullopt, QStringLiteral("--s"), std::nullopt},
        // Window ids that can name no window, in either order with the switch.
        {{"--window-id"}, "", std::nullopt, none, bad("")},
        {{"--window-id", ""}, "", std::nullopt, none, bad("")},
        {{"--window-id", "0"}, "", std::nullopt, none, bad("0")},
        {{"/s", "--window-id", "0"}, "", std::nullopt, none, bad("0")},
        {{"--window-id", "0", "/s"}, "", std::nullopt, none, bad("0")},
        {{"--window-id", "-1"}, "", std::nullopt, none, bad("-1")},
        {{"--window-id", "abc"}, "", std::nullopt, none, bad("abc")},
        {{"--window-id", "0x"}, "", std::nullopt, none, bad("0x")},
        {{"--window-id", "0x100000000"}, "", std::nullopt, none, bad("0x100000000")},
        {{"--root"}, "abc", std::nullopt, none, bad("abc", true)},
        {{"--root"}, "0", std::nullopt, none, bad("0", true)},
    };
    for (const LongOptionsCase& c : cases) {
        QStringList arguments;
        for (const char* word : c.arguments) {
            arguments << QString::fromUtf8(word);
        }
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString() +
                     " with $XSCREENSAVER_WINDOW " + c.environmentWindow);
        const LongOptions options =
            ReadLongOptions(arguments, QString::fromUtf8(c.environmentWindow));
        EXPECT_EQ(options.Unknown, c.unknown);
        ASSERT_EQ(options.BadWindowId.has_value(), c.badWindowId.has_value());
        if (options.BadWindowId) {
            EXPECT_EQ(options.BadWindowId->Text, c.badWindowId->Text);
            EXPECT_EQ(options.BadWindowId->FromEnvironment, c.badWindowId->FromEnvironment);
        }
        ASSERT_EQ(options.Hosted.has_value(), c.hosted.has_value());
        if (options.Hosted) {
            EXPECT_EQ(options.Hosted->Root, c.hosted->Root);
            EXPECT_EQ(options.Hosted->WindowId, c.hosted->WindowId);
            EXPECT_EQ(options.Hosted->WindowIdFromEnvironment, c.hosted->WindowIdFromEnvironment);
        }
    }
}

// What --idle and --idle-seconds give: the watcher with its wait, or the value refused.
struct IdleCase {
    std::vector<const char*> arguments;
    std::optional<IdleWatch> idle;
    std::optional<QString> bad;
};

TEST(LongOptionsTest, TheIdleWatcherAndItsWait) {
    const auto watch = [](std::optional<int> seconds) {
        return std::optional<IdleWatch>(IdleWatch{seconds});
    };
    const auto bad = [](const char* text) {
        return std::optional<QString>(QString::fromUtf8(text));
    };
    const IdleCase cases[] = {
        {{"--idle"}, watch(std::nullopt), std::nullopt},
        {{"-idle"}, watch(std::nullopt), std::nullopt},
        {{"--idle", "--idle-seconds", "2"}, watch(2), std::nullopt},
        {{"--idle-seconds=86400", "--idle"}, watch(86400), std::nullopt},
        {{"--idle", "--idle-seconds", " 7 "}, watch(7), std::nullopt},
        {{"--idle-seconds", "2"}, std::nullopt, bad("2")},
        {{"--idle", "--idle-seconds"}, std::nullopt, bad("")},
        {{"--idle", "--idle-seconds", "0"}, std::nullopt, bad("0")},
        {{"--idle", "--idle-seconds", "-5"}, std::nullopt, bad("-5")},
        {{"--idle", "--idle-seconds", "86401"}, std::nullopt, bad("86401")},
        {{"--idle", "--idle-seconds", "1.5"}, std::nullopt, bad("1.5")},
        {{"--idle", "--idle-seconds", "ten"}, std::nullopt, bad("ten")},
    };
    for (const IdleCase& c : cases) {
        QStringList arguments;
        for (const char* word : c.arguments) {
            arguments << QString::fromUtf8(word);
        }
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const LongOptions options = ReadLongOptions(arguments, QString());
        EXPECT_TRUE(options.Unknown.isEmpty());
        EXPECT_EQ(options.BadIdleSeconds, c.bad);
        ASSERT_EQ(options.Idle.has_value(), c.idle.has_value());
        if (options.Idle) {
            EXPECT_EQ(options.Idle->Seconds, c.idle->Seconds);
        }
    }
}

}  // namespace
}  // namespace zeto
