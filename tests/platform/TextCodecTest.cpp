// Reading text files as UTF-8 or, failing that, as CP932; writing them as UTF-8.
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace zeto {
namespace {

TEST(TextCodecTest, ValidUtf8IsReadAsUtf8) {
    const QString text = QStringLiteral("ＭＳ Ｐゴシック,C:\\データ～\r\n");
    EXPECT_EQ(DecodeSystemText(text.toUtf8()), text);
    EXPECT_EQ(DecodeSystemText(QByteArray("ZETO\r\n")), QStringLiteral("ZETO\r\n"));
    EXPECT_EQ(DecodeSystemText(QByteArray()), QString());
}

TEST(TextCodecTest, Utf8ByteOrderMarkIsNotPartOfTheText) {
    EXPECT_EQ(DecodeSystemText(QByteArray("\xEF\xBB\xBFZETO\r\n")), QStringLiteral("ZETO\r\n"));
}

TEST(TextCodecTest, OtherBytesAreReadAsWindowsJapanese) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"kanji and kana", QByteArray("\x90\xDD\x92\xE8 \x83\x74\x83\x40\x83\x43\x83\x8B"),
         QStringLiteral("設定 ファイル")},
        {"wave dash as Windows maps it", QByteArray("\x81\x60"), QStringLiteral("\uFF5E")},
        {"minus as Windows maps it", QByteArray("\x81\x7C"), QStringLiteral("\uFF0D")},
        {"backslash stays a backslash", QByteArray("C:\\\x83\x66\x81\x5B\x83\x5E\\"),
         QStringLiteral("C:\\データ\\")},
        {"half-width katakana", QByteArray("\xBB\xB3\xDD\xC4\xDE"), QStringLiteral("ｻｳﾝﾄﾞ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeSystemText(c.bytes), c.text) << c.name;
    }
}

TEST(TextCodecTest, WritesUtf8) {
    const QString text = QStringLiteral("ＭＳ Ｐゴシック～");
    EXPECT_EQ(EncodeSystemText(text), text.toUtf8());
    EXPECT_EQ(DecodeSystemText(EncodeSystemText(text)), text);
}

}  // namespace
}  // namespace zeto
