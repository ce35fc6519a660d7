// The command-line switch and the window it opens.
#include "app/ModeChoice.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zeto
