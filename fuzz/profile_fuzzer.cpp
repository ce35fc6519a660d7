// The profile document: any bytes parse and write back as they were; a value set reads back,
// before and after writing and reading the file again, and every other key keeps its value.
#include <QList>
#include <utility>

#include "FuzzSupport.h"
#include "platform/Profile.h"

using namespace zeto;

namespace {

// Only ASCII blanks: an ideographic space is part of a name.
QString Trimmed(const QString& text) {
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// Each key line of `text` with the section above it, found independently of the document.
QList<std::pair<QString, QString>> KeyLines(const QString& text) {
    QList<std::pair<QString, QString>> keys;
    QString section;
    bool inSection = false;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = Trimmed(line);
        if (trimmed.startsWith(u'[') && trimmed.lastIndexOf(u']') > 0) {
            section = Trimmed(trimmed.mid(1, trimmed.lastIndexOf(u']') - 1));
            inSection = true;
        } else if (inSection && !trimmed.startsWith(u';') && line.contains(u'=')) {
            keys.append({section, Trimmed(line.left(line.indexOf(u'=')))});
        }
    }
    return keys;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Input: "section\x01key\x01value\0" then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = ToBytes(data, size);
    const qsizetype split = input.indexOf('\0');
    const QList<QByteArray> change = input.left(std::max<qsizetype>(split, 0)).split('\x01');
    const QByteArray file = split < 0 ? input : input.mid(split + 1);

    const QString path = ScratchFolder() + QStringLiteral("fuzz.ini");
    ProfileDocument document = ProfileDocument::FromBytes(path, file);
    ZETO_FUZZ_CHECK(document.Bytes() == file);
    const QString before = document.Text();
    const auto keys = KeyLines(before);
    QList<std::optional<QString>> values;
    for (const auto& [section, key] : keys) {
        values.append(document.Value(section, key));
    }
    if (change.size() != 3) {
        return 0;
    }
    const QString section = QString::fromUtf8(change[0]);
    const QString key = QString::fromUtf8(change[1]);
    const QString value = QString::fromUtf8(change[2]);
    if (!document.SetString(section, key, value)) {
        ZETO_FUZZ_CHECK(document.Text() == before);
        return 0;
    }
    // Blanks around a value and enclosing quotes are not part of it.
    const bool readsAsWritten = value == Trimmed(value) && !value.startsWith(u'"');
    if (readsAsWritten) {
        ZETO_FUZZ_CHECK(document.Value(section, key) == value);
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (!(SameName(keys[i].first, Trimmed(section)) &&
              SameName(keys[i].second, Trimmed(key)))) {
            ZETO_FUZZ_CHECK(document.Value(keys[i].first, keys[i].second) == values[i]);
        }
    }

    const ProfileDocument reread = ProfileDocument::FromBytes(path, document.Bytes());
    ZETO_FUZZ_CHECK(reread.Text() == document.Text());
    if (readsAsWritten) {
        ZETO_FUZZ_CHECK(reread.Value(section, key) == value);
    }
    return 0;
}
