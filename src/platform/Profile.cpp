// Private profile (INI) files read and written line by line, without a cache.
#include "platform/Profile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "platform/TextCodec.h"

namespace zeto {

namespace {

enum class LineKind { Other, Section, Key };

struct ProfileLine {
    QString text;    // without its line ending
    QString ending;  // "\r\n", "\n", or empty for a last line without one
    LineKind kind = LineKind::Other;
    QString name;  // section or key name, blanks removed
};

// Only ASCII blanks: an ideographic space is part of a Japanese name.
bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.mid(begin, end - begin);
}

bool HasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

void Classify(ProfileLine& line) {
    const QString trimmed = TrimBlanks(line.text);
    if (trimmed.isEmpty() || trimmed.startsWith(u';')) {
        return;
    }
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.lastIndexOf(u']');
        if (close > 0) {
            line.kind = LineKind::Section;
            line.name = TrimBlanks(trimmed.mid(1, close - 1));
            return;
        }
    }
    const qsizetype equals = line.text.indexOf(u'=');
    if (equals >= 0) {
        line.kind = LineKind::Key;
        line.name = TrimBlanks(line.text.left(equals));
    }
}

std::vector<ProfileLine> SplitLines(const QString& text) {
    std::vector<ProfileLine> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        ProfileLine line;
        const qsizetype newline = text.indexOf(u'\n', start);
        if (newline < 0) {
            line.text = text.mid(start);
            start = text.size();
        } else {
            const bool crlf = newline > start && text[newline - 1] == u'\r';
            const qsizetype end = crlf ? newline - 1 : newline;
            line.text = text.mid(start, end - start);
            line.ending = text.mid(end, newline + 1 - end);
            start = newline + 1;
        }
        Classify(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

// New lines follow the file's first line ending; a new or one-line file gets LF.
QString LineEnding(const std::vector<ProfileLine>& lines) {
    for (const ProfileLine& line : lines) {
        if (!line.ending.isEmpty()) {
            return line.ending;
        }
    }
    return QStringLiteral("\n");
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key is, or would go. Only the first section of a name is used, and in it the first key.
struct Location {
    std::optional<std::size_t> section;  // its header line
    std::optional<std::size_t> key;
    std::size_t insertAt = 0;  // after the section's last key line, or after its header
};

Location Locate(const std::vector<ProfileLine>& lines, const QString& section, const QString& key) {
    const QString sectionName = TrimBlanks(section);
    const QString keyName = TrimBlanks(key);
    Location location;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::Section && SameName(lines[i].name, sectionName)) {
            location.section = i;
            break;
        }
    }
    if (!location.section) {
        return location;
    }
    location.insertAt = *location.section + 1;
    for (std::size_t i = *location.section + 1;
         i < lines.size() && lines[i].kind != LineKind::Section; ++i) {
        if (lines[i].kind != LineKind::Key) {
            continue;
        }
        location.insertAt = i + 1;
        if (!location.key && SameName(lines[i].name, keyName)) {
            location.key = i;
        }
    }
    return location;
}

QString ValueOf(const ProfileLine& line) {
    QString value = TrimBlanks(line.text.mid(line.text.indexOf(u'=') + 1));
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
        value = value.mid(1, value.size() - 2);
    }
    return value;
}

// The same test DecodeSystemText makes: anything but valid UTF-8 is CP932.
bool IsUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);  // the conversion sets the error flag
    return !decoder.hasError();
}

struct FoundValue {
    std::optional<QString> value;
    bool utf8 = true;  // the file's encoding, for counting bytes
};

FoundValue FindValue(const QString& file, const QString& section, const QString& key) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = input.readAll();
    const std::vector<ProfileLine> lines = SplitLines(DecodeSystemText(bytes));
    const Location location = Locate(lines, section, key);
    FoundValue found;
    found.utf8 = IsUtf8(bytes);
    if (location.key) {
        found.value = ValueOf(lines[*location.key]);
    }
    return found;
}

// The longest start of `text` that fits `limit` bytes, ending on a whole character.
QString CutToBytes(const QString& text, qsizetype limit, bool utf8) {
    QStringEncoder encoder = utf8 ? QStringEncoder(QStringEncoder::Utf8)
                                  : QStringEncoder("CP932", QStringEncoder::Flag::Stateless);
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const QByteArray bytes = encoder(QStringView(text).mid(end, width));
        if (used + bytes.size() > limit) {
            break;
        }
        used += bytes.size();
        end += width;
    }
    return text.left(end);
}

int ParseLeadingInt(const QString& text) {
    constexpr qint64 kLimit = qint64(INT_MAX) + 1;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        magnitude = std::min(magnitude * 10 + (text[i].unicode() - u'0'), kLimit);
    }
    return static_cast<int>(
        std::clamp<qint64>(negative ? -magnitude : magnitude, INT_MIN, INT_MAX));
}

bool IsStorableName(const QString& name) {
    return !TrimBlanks(name).isEmpty() && !HasLineBreak(name);
}

}  // namespace

QString ReadProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue, int bufferSize) {
    const FoundValue found = FindValue(file, section, key);
    return CutToBytes(found.value.value_or(defaultValue), std::max(bufferSize - 1, 0), found.utf8);
}

int ReadProfileInt(const QString& file, const QString& section, const QString& key,
                   int defaultValue) {
    const FoundValue found = FindValue(file, section, key);
    if (!found.value || found.value->isEmpty()) {
        return defaultValue;
    }
    return ParseLeadingInt(*found.value);
}

bool WriteProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value) {
    // Anything else would read back as a different section or key, or spill into a new line.
    if (!IsStorableName(section) || section.contains(u']') || !IsStorableName(key) ||
        key.contains(u'=') || TrimBlanks(key).startsWith(u'[') ||
        TrimBlanks(key).startsWith(u';') || HasLineBreak(value)) {
        return false;
    }

    QByteArray bytes;
    QFile input(file);
    if (input.exists()) {
        if (!input.open(QIODevice::ReadOnly)) {
            return false;
        }
        bytes = input.readAll();
        if (input.error() != QFileDevice::NoError) {
            return false;
        }
        input.close();
    }

    std::vector<ProfileLine> lines = SplitLines(DecodeSystemText(bytes));
    const QString ending = LineEnding(lines);
    const Location location = Locate(lines, section, key);
    const auto insert = [&](std::size_t at, const QString& text) {
        if (at > 0 && lines[at - 1].ending.isEmpty()) {
            lines[at - 1].ending = ending;
        }
        ProfileLine line;
        line.text = text;
        line.ending = ending;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    };

    if (location.key) {
        // Keep the key's spelling and the blanks around the equals sign.
        ProfileLine& line = lines[*location.key];
        qsizetype valueStart = line.text.indexOf(u'=') + 1;
        while (valueStart < line.text.size() && IsBlank(line.text[valueStart])) {
            ++valueStart;
        }
        line.text = line.text.left(valueStart) + value;
    } else if (location.section) {
        insert(location.insertAt, key + u'=' + value);
    } else {
        if (!lines.empty() && !TrimBlanks(lines.back().text).isEmpty()) {
            insert(lines.size(), QString());
        }
        insert(lines.size(), u'[' + section + u']');
        insert(lines.size(), key + u'=' + value);
    }

    QString text;
    for (const ProfileLine& line : lines) {
        text += line.text + line.ending;
    }
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray encoded = EncodeSystemText(text);
    if (output.write(encoded) != encoded.size()) {
        output.cancelWriting();
        return false;
    }
    return output.commit();
}

}  // namespace zeto
