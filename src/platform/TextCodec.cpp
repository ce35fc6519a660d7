// Decoding and encoding text files in the system code page.
#include "platform/TextCodec.h"

#include <QStringDecoder>

namespace zeto {

QString DecodeSystemText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    // Qt's ICU codec, not glibc's SHIFT_JIS: that one maps 0x8160 and 0x817C to other characters
    // than Windows does.
    QStringDecoder cp932("CP932");
    return cp932.decode(bytes);
}

QByteArray EncodeSystemText(const QString& text) {
    return text.toUtf8();
}

}  // namespace zeto
