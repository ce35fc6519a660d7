// The system code page of text files: UTF-8, with files from a Japanese Windows read as CP932.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace zeto {

enum class TextEncoding { Utf8, Cp932 };

// Where decoded bytes stand: only at the start of a file does a byte order mark decide UTF-8, and
// only there is it dropped; further on it is the character U+FEFF.
enum class TextPosition { StartOfFile, WithinFile };

// Decodes a text handed over in pieces of any size, so a reader never holds a whole file. The
// encoding is chosen at the first byte above 0x7F (plain ASCII reads the same in both): a UTF-8
// byte order mark at the start of the text means UTF-8; otherwise up to kDecisionBytes from there
// on decide, UTF-8 when they are valid UTF-8 and CP932 only when they are not. Where a piece ends
// inside a character the rest of it is taken from the next piece; a character cut by the end of
// the text reads as U+FFFD.
class TextDecoder {
public:
    static constexpr qsizetype kDecisionBytes = 64 * 1024;

    explicit TextDecoder(TextPosition position = TextPosition::StartOfFile);

    // The text decoded so far; some bytes may be held back until the encoding is chosen or a
    // character is complete.
    QString Decode(QByteArrayView bytes);
    // The end of the text: whatever was held back.
    QString Finish();
    // UTF-8 until a byte above 0x7F has chosen otherwise.
    TextEncoding Encoding() const { return encoding_; }
    // False once a byte was not part of a whole character of the encoding.
    bool Valid() const { return !cutAtEnd_ && !(decoder_ && decoder_->hasError()); }

private:
    void Choose();
    QString DecodeComplete(QByteArrayView bytes);

    bool chosen_ = false;
    bool atStart_ = true;  // nothing came before the bytes held
    bool cutAtEnd_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    // Made in place once chosen: Qt's ICU decoder counts errors only in the object it was made
    // as, not in one it is moved to.
    std::optional<QStringDecoder> decoder_;
    QByteArray held_;  // the bytes from the first one above 0x7F while the encoding is undecided
    QByteArray cut_;   // the start of a character cut by a piece's end
};

struct DecodedText {
    QString Text;
    TextEncoding Encoding = TextEncoding::Utf8;
    bool Valid = true;  // every byte was part of a whole character of the encoding
};

// An encoder to `encoding` for whole texts.
QStringEncoder EncoderFor(TextEncoding encoding);

// A whole text, by the rules of TextDecoder.
DecodedText DecodeText(QByteArrayView bytes, TextPosition position = TextPosition::StartOfFile);

struct EncodedText {
    QByteArray Bytes;
    TextEncoding Encoding = TextEncoding::Utf8;
};

// `text` in `preferred` when it reads back unchanged from those bytes at `position` (every
// character fits and the bytes are not taken for the other encoding); otherwise in UTF-8, at the
// start of a file behind a byte order mark where the UTF-8 bytes alone would not read back (a text
// starting with U+FEFF).
EncodedText EncodeText(const QString& text, TextEncoding preferred,
                       TextPosition position = TextPosition::StartOfFile);

}  // namespace zeto
