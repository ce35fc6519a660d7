// The first character of a sound-map row, counted as the screen saver counts the characters it
// shows: a code point, never half of a surrogate pair.
#include <gtest/gtest.h>
#include <ostream>

#include "settings/SoundMap.h"

namespace zeto {
namespace {

struct FirstCase {
    const char16_t* text;
    const char16_t* first;
};

void PrintTo(const FirstCase& c, std::ostream* out) {
    *out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class FirstCharacterTest : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstCharacterTest, KeepsOneWholeCodePoint) {
    EXPECT_EQ(FirstCharacter(QString::fromUtf16(GetParam().text)),
              QString::fromUtf16(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Texts, FirstCharacterTest,
                         ::testing::Values(FirstCase{u"", u""}, FirstCase{u"ab", u"a"},
                                           FirstCase{u"円周", u"円"},
                                           // U+1D70B, a surrogate pair.
                                           FirstCase{u"\U0001D70Bx", u"\U0001D70B"},
                                           // か with a combining voiced mark: the screen saver
                                           // shows them as two characters.
                                           FirstCase{u"\u304B\u3099x", u"\u304B"},
                                           FirstCase{u"\r\nx", u"\r"}));

}  // namespace
}  // namespace zeto
