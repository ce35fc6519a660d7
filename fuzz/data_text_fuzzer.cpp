// Data texts: the field read chunk by chunk, with chunks ending inside characters, equals the
// field read from the whole file at once.
#include <optional>

#include "FuzzSupport.h"
#include "saver/DataText.h"
#include "settings/FieldReader.h"

using namespace zeto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks a chunk size of 1 to 16 bytes.
    const qint64 chunkBytes = data[0] % 16 + 1;
    const QByteArray bytes = ToBytes(data + 1, size - 1);
    const QString path = WriteScratchFile(QStringLiteral("text.txt"), bytes);

    DataText text(chunkBytes);
    text.Open(path);
    QStringList chunked;
    while (!text.AtEnd()) {
        chunked << text.Next();
        ZETO_FUZZ_CHECK(chunked.size() <= bytes.size());
    }

    FieldReader reader(DecodeText(bytes).Text);
    const std::optional<QString> field = reader.ReadText();
    ZETO_FUZZ_CHECK(chunked == CodePoints(field.value_or(QString())));
    return 0;
}
