// Reading text files as UTF-8 or, where they are not UTF-8, as CP932, whole or in pieces; writing
// them back.
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace zeto {
namespace {

QString Decoded(const QByteArray& bytes) {
    return DecodeText(bytes).Text;
}

// The same bytes handed over `pieceSize` at a time.
DecodedText DecodedInPieces(const QByteArray& bytes, qsizetype pieceSize) {
    // One decoder is used for every piece, so a character whose bytes are split between two calls
    // must still come out whole. The last slice is shortened to what is left: 10 bytes in pieces
    // of 3 are sliced at 0, 3, 6 and 9, with lengths 3, 3, 3 and 1.
    TextDecoder decoder;
    QString text;
    // Empty input skips the loop, so only Finish adds text.
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        text += decoder.Decode(
            QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
    }
    text += decoder.Finish();
    return {text, decoder.Encoding()};
}

// Full-width letters, the wave dash, a backslash and CRLF all survive a UTF-8 round trip. Empty
// input gives an empty QString rather than failing.
TEST(TextCodecTest, ValidUtf8IsReadAsUtf8) {
    const QString text = QStringLiteral("ＭＳ Ｐゴシック,C:\\データ～\r\n");
    EXPECT_EQ(Decoded(text.toUtf8()), text);
    EXPECT_EQ(DecodeText(text.toUtf8()).Encoding, TextEncoding::Utf8);
    EXPECT_EQ(Decoded(QByteArray("ZETO\r\n")), QStringLiteral("ZETO\r\n"));
    EXPECT_EQ(Decoded(QByteArray()), QString());
}

TEST(TextCodecTest, Utf8ByteOrderMarkIsNotPartOfTheText) {
    EXPECT_EQ(Decoded(QByteArray("\xEF\xBB\xBFZETO\r\n")), QStringLiteral("ZETO\r\n"));
}

// Within a file (a profile file's later lines) the same bytes are the character U+FEFF.
TEST(TextCodecTest, AByteOrderMarkCountsOnlyAtTheStartOfAFile) {
    // Encoding U+FEFF at the start of a file puts a byte order mark in front of it, so the three
    // bytes appear twice. Within a file the character is written as those three bytes alone.
    const QString text = QStringLiteral("\uFEFFx");
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFx", TextPosition::WithinFile).Text, text);
    EXPECT_EQ(EncodeText(text, TextEncoding::Utf8, TextPosition::WithinFile).Bytes,
              QByteArray("\xEF\xBB\xBFx"));
    EXPECT_EQ(EncodeText(text, TextEncoding::Utf8).Bytes, QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"));
}

// Bytes that are not valid UTF-8 are read as CP932 with the Windows mappings. 0x81 0x60 becomes
// U+FF5E rather than U+301C, and 0x81 0x7C becomes U+FF0D. The backslash byte between multibyte
// characters stays a backslash, and single bytes give half-width katakana.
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
        EXPECT_EQ(Decoded(c.bytes), c.text) << c.name;
        EXPECT_EQ(DecodeText(c.bytes).Encoding, TextEncoding::Cp932) << c.name;
    }
}

TEST(TextCodecTest, TheEncodingIsChosenAtTheFirstByteAboveAscii) {
    // 100000 bytes is more than 64 KiB (65536), so a choice made only from the start of the file
    // would see nothing above ASCII.
    const QByteArray digits(100000, '1');
    // Puts the CP932 kanji's last byte on the last of the 64 KiB the choice reads.
    const QByteArray letters(64 * 1024 - 4, 'x');
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
    };
    // In the second case 2 + 65532 = 65534 bytes come before the kanji, so its two bytes sit at
    // offsets 65534 and 65535. Because that pair is not UTF-8, the whole input is CP932, and the
    // leading 0xC3 0xA9 reads as ﾃｩ instead of é. A byte order mark forces UTF-8, so a stray 0x89
    // becomes U+FFFD and 0x7E becomes '~'.
    const Case cases[] = {
        {"ASCII, then CP932 kanji after the first 64 KiB", digits + "\x89\x7E\x8E\xFC",
         QString(digits) + QStringLiteral("円周"), TextEncoding::Cp932},
        {"bytes that read as UTF-8, a long ASCII run, then CP932 kanji at the limit",
         "\xC3\xA9" + letters + "\x89\x7E", QStringLiteral("ﾃｩ") + QString(letters) + u'円',
         TextEncoding::Cp932},
        {"ASCII, then UTF-8 kanji", digits + QStringLiteral("円周").toUtf8(),
         QString(digits) + QStringLiteral("円周"), TextEncoding::Utf8},
        {"plain ASCII", digits, QString(digits), TextEncoding::Utf8},
        {"two-byte UTF-8 that also reads as half-width katakana", "\xC3\xBD", QStringLiteral("ý"),
         TextEncoding::Utf8},
        {"the same among ASCII", "C:\\\xC3\xBD\\zeto.txt", QStringLiteral("C:\\ý\\zeto.txt"),
         TextEncoding::Utf8},
        {"accented Latin", QStringLiteral("café naïve 3.14").toUtf8(),
         QStringLiteral("café naïve 3.14"), TextEncoding::Utf8},
        {"accented Latin behind a byte order mark",
         "\xEF\xBB\xBF" + QStringLiteral("café naïve 3.14").toUtf8(),
         QStringLiteral("café naïve 3.14"), TextEncoding::Utf8},
        {"Greek", QStringLiteral("αβγ123").toUtf8(), QStringLiteral("αβγ123"), TextEncoding::Utf8},
        {"Greek behind a byte order mark", "\xEF\xBB\xBF" + QStringLiteral("αβγ123").toUtf8(),
         QStringLiteral("αβγ123"), TextEncoding::Utf8},
        {"a path with one accented letter",
         QStringLiteral("File 0=/home/user/texts/café/s.dat\r\n").toUtf8(),
         QStringLiteral("File 0=/home/user/texts/café/s.dat\r\n"), TextEncoding::Utf8},
        {"a byte order mark decides before bytes that are not UTF-8", "\xEF\xBB\xBF\x89\x7E",
         QStringLiteral("\uFFFD~"), TextEncoding::Utf8},
        {"UTF-8 then CP932 is not UTF-8", "caf\xC3\xA9 \x89\x7E\x8E\xFC",
         QStringLiteral("cafﾃｩ 円周"), TextEncoding::Cp932},
        {"CP932 kanji among half-width katakana", "\xBB\xB3\xDD\xC4\xDE\x89\x7E",
         QStringLiteral("ｻｳﾝﾄﾞ円"), TextEncoding::Cp932},
        {"two-byte UTF-8 beyond the katakana bytes", "caf\xC3\xA9 \xD0\x96",
         QStringLiteral("café Ж"), TextEncoding::Utf8},
        {"many two-byte UTF-8 characters", QStringLiteral("é").repeated(17).toUtf8(),
         QStringLiteral("é").repeated(17), TextEncoding::Utf8},
        {"UTF-8 with three-byte characters", "\xC3\xBD\xE5\x86\x86", QStringLiteral("ý円"),
         TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        // Pieces of 1, 3 and 64 KiB check that neither the encoding chosen nor characters split
        // across pieces depend on how the bytes arrive.
        for (const qsizetype pieceSize : {qsizetype(1), qsizetype(3), qsizetype(64 * 1024)}) {
            const DecodedText decoded = DecodedInPieces(c.bytes, pieceSize);
            EXPECT_EQ(decoded.Text, c.text) << c.name << ", pieces of " << pieceSize;
            EXPECT_EQ(decoded.Encoding, c.encoding) << c.name << ", pieces of " << pieceSize;
        }
    }
}

// Bytes still held when the input ends give exactly one U+FFFD, whether they are an incomplete
// UTF-8 sequence or a lone CP932 lead byte. A complete last character gives no mark.
TEST(TextCodecTest, ACharacterCutByTheEndReadsAsAReplacementMark) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8 kanji cut after two of three bytes", "\xE5\x86\x86\xE5\x91",
         QStringLiteral("円\uFFFD")},
        {"UTF-8 emoji cut after three of four bytes", "ab\xF0\x9F\x98", QStringLiteral("ab\uFFFD")},
        {"CP932 kanji cut after its lead byte", "\x89\x7E\x8E", QStringLiteral("円\uFFFD")},
        {"a whole last character", "\xE5\x86\x86", QStringLiteral("円")},
    };
    for (const Case& c : cases) {
        // Pieces of 100 hold each case whole; pieces of 1 and 2 cut the characters.
        for (const qsizetype pieceSize : {qsizetype(1), qsizetype(2), qsizetype(100)}) {
            EXPECT_EQ(DecodedInPieces(c.bytes, pieceSize).Text, c.text)
                << c.name << ", pieces of " << pieceSize;
        }
    }
}

TEST(TextCodecTest, WritesBackInTheEncodingReadWhenEveryCharacterFits) {
    struct Case {
        const char* name;
        QString text;
        TextEncoding preferred;
        TextEncoding written;
    };
    const Case cases[] = {
        {"UTF-8 stays UTF-8", QStringLiteral("ＭＳ Ｐゴシック～"), TextEncoding::Utf8,
         TextEncoding::Utf8},
        {"CP932 stays CP932", QStringLiteral("ＭＳ Ｐゴシック～ｻｳﾝﾄﾞ"), TextEncoding::Cp932,
         TextEncoding::Cp932},
        {"a character CP932 lacks makes it UTF-8", QStringLiteral("ゴシック😀"), TextEncoding::Cp932,
         TextEncoding::Utf8},
        {"one CP932 maps only one way makes it UTF-8", QStringLiteral("\u301C"),
         TextEncoding::Cp932, TextEncoding::Utf8},
        {"two-byte UTF-8", QStringLiteral("ý café αβγ"), TextEncoding::Utf8, TextEncoding::Utf8},
        {"CP932 katakana whose bytes would read as UTF-8", QStringLiteral("ﾃｽ"),
         TextEncoding::Cp932, TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        const EncodedText encoded = EncodeText(c.text, c.preferred);
        EXPECT_EQ(encoded.Encoding, c.written) << c.name;
        // Reading the written bytes back must give the same text and the same encoding the writer
        // reported.
        const DecodedText decoded = DecodeText(encoded.Bytes);
        EXPECT_EQ(decoded.Text, c.text) << c.name;
        EXPECT_EQ(decoded.Encoding, c.written) << c.name;
    }
    EXPECT_EQ(EncodeText(QStringLiteral("設定"), TextEncoding::Cp932).Bytes,
              QByteArray("\x90\xDD\x92\xE8"));
    EXPECT_EQ(EncodeText(QStringLiteral("設定"), TextEncoding::Utf8).Bytes,
              QStringLiteral("設定").toUtf8());
    EXPECT_EQ(EncodeText(QStringLiteral("café"), TextEncoding::Utf8).Bytes,
              QStringLiteral("café").toUtf8())
        << "no byte order mark where none is needed";
}

}  // namespace
}  // namespace zeto
