// Reading text and number fields one after another.
#include "settings/FieldReader.h"

#include <gtest/gtest.h>

namespace zeto {
namespace {

using namespace Qt::StringLiterals;

// Each case reads two text fields in turn. A field ends at CRLF, LF, CR or a comma, and spaces
// around an unquoted field are dropped. Quotes keep commas, spaces and line breaks, and text after
// the closing quote up to the separator is dropped. An unclosed quote runs to the end of the
// input. Empty or blank input gives nullopt, whereas an empty field before a separator gives an
// empty string.
TEST(FieldReaderTest, ReadsTextFields) {
    struct Case {
        const char* input;
        std::optional<QString> first;
        std::optional<QString> second;
    };
    const Case cases[] = {
        {"ZETO\r\nnext\r\n", u"ZETO"_s, u"next"_s},
        {"ZETO\nnext", u"ZETO"_s, u"next"_s},
        {"ZETO\rnext", u"ZETO"_s, u"next"_s},
        {"   /home/a b/x.txt\r\n", u"/home/a b/x.txt"_s, std::nullopt},
        {"/a,b\r\n", u"/a"_s, u"b"_s},
        {"text   \r\nnext", u"text"_s, u"next"_s},
        {"text  ,next", u"text"_s, u"next"_s},
        {"\"/a,b\"\r\nnext", u"/a,b"_s, u"next"_s},
        {"  \"  padded  \"  \r\nnext", u"  padded  "_s, u"next"_s},
        {"\"two\r\nlines\"\r\nnext", u"two\r\nlines"_s, u"next"_s},
        {"\"quoted\" dropped,next", u"quoted"_s, u"next"_s},
        {"\"no closing quote\r\n", u"no closing quote\r\n"_s, std::nullopt},
        {"\"\"\r\nnext", u""_s, u"next"_s},
        {"\r\nnext", u""_s, u"next"_s},
        {",next", u""_s, u"next"_s},
        {"last line without end", u"last line without end"_s, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        FieldReader reader(QString::fromUtf8(c.input));
        EXPECT_EQ(reader.ReadText(), c.first) << c.input;
        EXPECT_EQ(reader.ReadText(), c.second) << c.input;
    }
}

TEST(FieldReaderTest, ReadsNumberFields) {
    struct Case {
        const char* input;
        std::optional<std::int16_t> value;
    };
    // Values are 16-bit: 32767 and -32768 read, while one past either end gives nullopt. A leading
    // + is accepted. A line break or comma before the digits, a lone sign, a decimal point or
    // trailing letters all give nullopt.
    const Case cases[] = {
        {" 1 ", 1},
        {"-1 ", -1},
        {"0", 0},
        {"+7", 7},
        {"   300          ", 300},
        {" 32767 ", 32767},
        {"-32768 ", -32768},
        {" 32768 ", std::nullopt},
        {"-32769 ", std::nullopt},
        {" 99999999999999999999 ", std::nullopt},
        {"", std::nullopt},
        {"    ", std::nullopt},
        {" \r\n 5 ", std::nullopt},
        {" , 5 ", std::nullopt},
        {" - ", std::nullopt},
        {" 1.5 ", std::nullopt},
        {" 12abc ", std::nullopt},
        {" ZETO ", std::nullopt},
    };
    for (const Case& c : cases) {
        FieldReader reader(QString::fromUtf8(c.input));
        EXPECT_EQ(reader.ReadNumber(), c.value) << c.input;
    }
}

TEST(FieldReaderTest, NumbersConsumeTheirSpacesAndOneSeparator) {
    // Each number consumes its spaces and at most one comma or line break. So ",," leaves an empty
    // field that reads as nullopt before 9, and after 9 the reader stands at "text".
    FieldReader reader(
        QStringLiteral(" 1 -1  0 \r\n 300          1             0 \r\n7 ,8,,9\n"
                       "text\r\n"));
    const std::optional<std::int16_t> expected[] = {1, -1, 0, 300, 1, 0, 7, 8, std::nullopt, 9};
    for (const std::optional<std::int16_t>& value : expected) {
        EXPECT_EQ(reader.ReadNumber(), value);
    }
    EXPECT_EQ(reader.ReadText(), u"text"_s);
    // Once every field is read, a further read gives nullopt.
    EXPECT_EQ(reader.ReadNumber(), std::nullopt);
}

TEST(FieldReaderTest, AFieldTooManyShiftsTheRest) {
    // A comma inside an unquoted path splits it, so every later field is read one place early and
    // fails its type.
    FieldReader reader(QStringLiteral("/a,b\r\n 1 \r\n"));
    EXPECT_EQ(reader.ReadText(), u"/a"_s);
    EXPECT_EQ(reader.ReadNumber(), std::nullopt) << "\"b\" is not a number";
}

}  // namespace
}  // namespace zeto
