// The first character as the user sees it: never half of a pair or a mark without its base.
#include "editor/FirstCharacter.h"

#include <gtest/gtest.h>

namespace zeto {
namespace {

struct FirstCase {
    const char16_t* text;
    const char16_t* first;
};

class FirstCharacterTest : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstCharacterTest, KeepsTheWholeFirstCharacter) {
    EXPECT_EQ(KeepFirstCharacter(QString::fromUtf16(GetParam().text)),
              QString::fromUtf16(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Texts, FirstCharacterTest,
                         ::testing::Values(FirstCase{u"", u""}, FirstCase{u"ab", u"a"},
                                           FirstCase{u"円周", u"円"},
                                           // U+1D70B, a surrogate pair.
                                           FirstCase{u"\U0001D70Bx", u"\U0001D70B"},
                                           // か with a combining voiced mark.
                                           FirstCase{u"\u304B\u3099x", u"\u304B\u3099"},
                                           FirstCase{u"\r\nx", u"\r\n"}));

}  // namespace
}  // namespace zeto
