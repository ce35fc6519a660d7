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

struct HostCase {
    std::vector<const char*> arguments;
    std::optional<HostedWindow> expected;
};

TEST(HostedWindowTest, RootAndWindowIdAnywhereAmongTheArguments) {
    const auto root = [] { return std::optional<HostedWindow>(HostedWindow{true, std::nullopt}); };
    const auto window = [](bool isRoot, quint64 id) {
        return std::optional<HostedWindow>(HostedWindow{isRoot, id});
    };
    const HostCase cases[] = {
        {{}, std::nullopt},
        {{"/s"}, std::nullopt},
        {{"--root"}, root()},
        {{"-root"}, root()},
        {{"/s", "--root"}, root()},
        {{"--window-id", "0x600E22"}, window(false, 0x600E22)},
        {{"-window-id", "6295074"}, window(false, 6295074)},
        {{"--root", "--window-id", "0X1a"}, window(true, 0x1A)},
        {{"--window-id", "12", "/s"}, window(false, 12)},
        {{"--window-id"}, std::nullopt},
        {{"--window-id", "0"}, std::nullopt},
        {{"--window-id", "0x"}, std::nullopt},
        {{"--window-id", "zeto"}, std::nullopt},
        {{"--window-id", "-5"}, std::nullopt},
        {{"--windowid", "5"}, std::nullopt},
    };
    for (const HostCase& c : cases) {
        QStringList arguments;
        for (const char* word : c.arguments) {
            arguments << QString::fromUtf8(word);
        }
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const std::optional<HostedWindow> hosted = ChooseHostedWindow(arguments);
        ASSERT_EQ(hosted.has_value(), c.expected.has_value());
        if (hosted) {
            EXPECT_EQ(hosted->Root, c.expected->Root);
            EXPECT_EQ(hosted->WindowId, c.expected->WindowId);
        }
    }
}

}  // namespace
}  // namespace zeto
