// Decoding text files as UTF-8 or CP932, and encoding them back.
#include "platform/TextCodec.h"

#include <QStringEncoder>
#include <algorithm>
#include <utility>

namespace zeto {

namespace {

// Qt's ICU codec, not glibc's SHIFT_JIS: that one maps 0x8160 and 0x817C to other characters than
// Windows does.
constexpr char kCp932Name[] = "CP932";

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// `sample` starts at the text's first byte above 0x7F; `atStart` when nothing came before it. A
// byte order mark at the very start says UTF-8 whatever follows. A character cut by the sample's
// end still counts as valid UTF-8: the sample may end where the file goes on, and a cut file is
// still UTF-8.
TextEncoding ChooseEncoding(QByteArrayView sample, bool atStart) {
    if (atStart && sample.startsWith(kUtf8ByteOrderMark)) {
        return TextEncoding::Utf8;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works only when its result is taken.
    const QString decoded = utf8(sample);
    return utf8.hasError() ? TextEncoding::Cp932 : TextEncoding::Utf8;
}

bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// How many bytes at the end of `bytes` start a character that is not complete yet. `bytes` starts
// at a character's start.
qsizetype CutCharacterLength(QByteArrayView bytes, TextEncoding encoding) {
    const qsizetype size = bytes.size();
    if (encoding == TextEncoding::Cp932) {
        for (qsizetype at = 0; at < size; ++at) {
            if (IsCp932LeadByte(static_cast<unsigned char>(bytes[at]))) {
                if (at + 1 == size) {
                    return 1;
                }
                ++at;
            }
        }
        return 0;
    }
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, size); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte: look further back for the lead byte
        }
        const qsizetype length = byte >= 0xF8   ? 1
                                 : byte >= 0xF0 ? 4
                                 : byte >= 0xE0 ? 3
                                 : byte >= 0xC0 ? 2
                                                : 1;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

TextDecoder::TextDecoder(TextPosition position) : atStart_(position == TextPosition::StartOfFile) {}

QString TextDecoder::Decode(QByteArrayView bytes) {
    if (chosen_) {
        return DecodeComplete(bytes);
    }
    QString ascii;
    if (held_.isEmpty()) {
        const auto high = std::find_if(bytes.begin(), bytes.end(), [](char byte) {
            return static_cast<unsigned char>(byte) > 0x7F;
        });
        const qsizetype asciiLength = high - bytes.begin();
        ascii = QString::fromLatin1(bytes.first(asciiLength));
        atStart_ = atStart_ && asciiLength == 0;
        bytes = bytes.sliced(asciiLength);
    }
    held_.append(bytes);
    if (held_.size() < kDecisionBytes) {
        return ascii;
    }
    Choose();
    return ascii + DecodeComplete(std::exchange(held_, QByteArray()));
}

QString TextDecoder::Finish() {
    QString rest;
    if (!chosen_) {
        if (held_.isEmpty()) {
            return rest;
        }
        Choose();
        rest = DecodeComplete(std::exchange(held_, QByteArray()));
    }
    if (!cut_.isEmpty()) {
        rest += QChar(QChar::ReplacementCharacter);
        cut_.clear();
        cutAtEnd_ = true;
    }
    return rest;
}

// The decoder only ever sees whole characters: the start of a character cut by the end of a piece
// waits for the next piece, so every piece decodes as it would within the whole text.
QString TextDecoder::DecodeComplete(QByteArrayView bytes) {
    cut_.append(bytes);
    const qsizetype complete = cut_.size() - CutCharacterLength(cut_, encoding_);
    const QString text = (*decoder_)(QByteArrayView(cut_).first(complete));
    cut_.remove(0, complete);
    return text;
}

void TextDecoder::Choose() {
    chosen_ = true;
    encoding_ = ChooseEncoding(held_, atStart_);
    if (encoding_ == TextEncoding::Cp932) {
        decoder_.emplace(kCp932Name);
    } else {
        // A byte order mark is dropped only at the very start of the file.
        decoder_.emplace(QStringDecoder::Utf8, atStart_ ? QStringDecoder::Flag::Default
                                                        : QStringDecoder::Flag::ConvertInitialBom);
    }
}

DecodedText DecodeText(QByteArrayView bytes, TextPosition position) {
    TextDecoder decoder(position);
    QString text = decoder.Decode(bytes);
    text += decoder.Finish();
    return {text, decoder.Encoding(), decoder.Valid()};
}

QStringEncoder EncoderFor(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8
               ? QStringEncoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)
               : QStringEncoder(kCp932Name, QStringEncoder::Flag::Stateless);
}

EncodedText EncodeText(const QString& text, TextEncoding preferred, TextPosition position) {
    if (preferred == TextEncoding::Cp932) {
        QStringEncoder cp932 = EncoderFor(TextEncoding::Cp932);
        const QByteArray bytes = cp932(text);
        if (!cp932.hasError() && DecodeText(bytes, position).Text == text) {
            return {bytes, TextEncoding::Cp932};
        }
    }
    QByteArray utf8 = text.toUtf8();
    // A text starting with U+FEFF would lose it: a byte order mark is dropped on reading.
    if (position == TextPosition::StartOfFile && DecodeText(utf8).Text != text) {
        utf8.prepend(kUtf8ByteOrderMark);
    }
    return {utf8, TextEncoding::Utf8};
}

}  // namespace zeto
