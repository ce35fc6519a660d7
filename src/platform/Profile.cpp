// Private profile (INI) files held in memory as lines grouped by section.
#include "platform/Profile.h"

#include <QStringEncoder>
#include <algorithm>
#include <climits>

#include "platform/FileErrorReason.h"
#include "platform/FileReplacement.h"

namespace zeto {

namespace {

// Only ASCII blanks: an ideographic space is part of a Japanese name.
bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Trims only the blanks IsBlank accepts, from both ends; an empty or all-blank text gives an empty
// string, and "  a b\t" gives "a b".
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

// Names match without regard to letter case.
QString Folded(const QString& name) {
    // The key every index is built and searched with, so " Main " and "MAIN" both find the entry
    // stored under "main".
    return TrimBlanks(name).toCaseFolded();
}

bool HasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

bool IsStorableName(const QString& name) {
    // A name that trims to nothing could not be found again after a reload, and a line break would
    // split the line in two.
    return !TrimBlanks(name).isEmpty() && !HasLineBreak(name);
}

// The longest start of `text` that fits `limit` bytes in `encoding`, ending on a whole character.
QString CutToBytes(const QString& text, qsizetype limit, TextEncoding encoding) {
    // The whole text is encoded once so that the common case, a value that already fits, returns
    // at once.
    QStringEncoder encoder = EncoderFor(encoding);
    const QByteArray whole = encoder(text);
    if (whole.size() <= limit) {
        return text;
    }
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is encoded as one unit so a cut never separates its halves. In UTF-8
        // with limit 4, "aあb" takes 1 and then 3 bytes, and "b" would make 5, so the result is
        // "aあ".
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
    // The cap is one above INT_MAX so that "-2147483648" still reaches INT_MIN. Capping each step
    // also keeps a long run of digits from overflowing qint64.
    constexpr qint64 kLimit = qint64(INT_MAX) + 1;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Parsing stops at the first non-digit: "12abc" gives 12, "abc" or a lone "+" gives 0, and
        // "99999999999" clamps to INT_MAX.
        magnitude = std::min(magnitude * 10 + (text[i].unicode() - u'0'), kLimit);
    }
    return static_cast<int>(
        std::clamp<qint64>(negative ? -magnitude : magnitude, INT_MIN, INT_MAX));
}

}  // namespace

ProfileDocument ProfileDocument::Load(const QString& path) {
    FileContents contents = ReadRegularFile(path, kReadLimit);
    if (contents.NoFile) {
        // A missing file loads as an empty document with status Read, so Save creates it.
        return FromBytes(path, QByteArrayView());
    }
    if (contents.Read.Failed()) {
        // The document is left empty, and the read's reason is kept so that Save can report it
        // instead of writing.
        ProfileDocument document = FromBytes(path, QByteArrayView());
        document.status_ = LoadStatus::Failed;
        document.failure_ = contents.Read.Reason();
        return document;
    }
    if (contents.Cut) {
        // The line cut at the limit would read as a shorter value: it is left out.
        contents.Bytes.truncate(contents.Bytes.lastIndexOf('\n') + 1);
        ProfileDocument document = FromBytes(path, contents.Bytes);
        document.status_ = LoadStatus::TooLarge;
        return document;
    }
    return FromBytes(path, contents.Bytes);
}

ProfileDocument ProfileDocument::FromBytes(const QString& path, QByteArrayView bytes) {
    ProfileDocument document;
    document.path_ = path;
    // Section 0 holds the lines before any header. AddLine always appends to the last section, so
    // that section must exist first.
    document.sections_.emplace_back();
    bool cp932Read = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        Line line;
        const qsizetype newline = bytes.indexOf('\n', start);
        qsizetype end = bytes.size();
        if (newline >= 0) {
            // The CR of a CRLF pair goes into the ending, not the text. A last line with no LF
            // keeps an empty ending.
            const bool crlf = newline > start && bytes[newline - 1] == '\r';
            end = crlf ? newline - 1 : newline;
            line.ending = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        }
        line.bytes = bytes.sliced(start, end - start).toByteArray();
        // Carriage returns at the end are decoded apart: whether they end the line depends on
        // what follows, which changes when a line is added after the last.
        qsizetype returns = 0;
        while (returns < line.bytes.size() && line.bytes[line.bytes.size() - 1 - returns] == '\r') {
            ++returns;
        }
        const DecodedText decoded =
            DecodeText(QByteArrayView(line.bytes).chopped(returns),
                       start == 0 ? TextPosition::StartOfFile : TextPosition::WithinFile);
        line.text = decoded.Text + QString(returns, u'\r');
        line.encoding = decoded.Encoding;
        // One line that decodes cleanly as CP932 is enough to make CP932 the encoding for new and
        // changed lines.
        cp932Read = cp932Read || (decoded.Encoding == TextEncoding::Cp932 && decoded.Valid);
        start = newline >= 0 ? newline + 1 : bytes.size();
        document.AddLine(std::move(line));
    }
    document.encoding_ = cp932Read ? TextEncoding::Cp932 : TextEncoding::Utf8;
    return document;
}

void ProfileDocument::Classify(Line& line) {
    const QString trimmed = TrimBlanks(line.text);
    // Blank lines and ';' comments keep kind Other and have no name.
    if (trimmed.isEmpty() || trimmed.startsWith(u';')) {
        return;
    }
    if (trimmed.startsWith(u'[')) {
        // A header needs a ']' after the '['. Text after the last ']' is ignored, and a lone "["
        // falls through to the key test.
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
        // The key name is everything before the first '=' of the untrimmed line, so "[a=b" with no
        // ']' is read as key "[a".
        line.name = TrimBlanks(line.text.left(equals));
    }
}

void ProfileDocument::AddLine(Line line) {
    Classify(line);
    if (line.kind == LineKind::Section) {
        const QString name = Folded(line.name);
        if (!sectionIndex_.contains(name)) {
            // Only the first section of a name is indexed. A later duplicate still gets its own
            // Section, but lookups never reach it.
            sectionIndex_.insert(name, sections_.size());
        }
        sections_.emplace_back();
        // Index 0 of the new section is its header, so keys are added from position 1.
        sections_.back().insertAt = 1;
    } else if (line.kind == LineKind::Key && sections_.size() > 1) {
        Section& section = sections_.back();
        const QString name = Folded(line.name);
        if (!section.keys.contains(name)) {
            // The index is the position the line is about to take, because the push comes after.
            // insertAt then moves just past this key line.
            section.keys.insert(name, section.lines.size());
        }
        section.insertAt = section.lines.size() + 1;
    }
    sections_.back().lines.push_back(std::move(line));
}

// New lines follow the file's first line ending; a new or one-line file gets LF.
QString ProfileDocument::LineEnding() const {
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            if (!line.ending.isEmpty()) {
                return line.ending;
            }
        }
    }
    return QStringLiteral("\n");
}

void ProfileDocument::InsertLine(std::size_t sectionIndex, std::size_t at, const QString& text) {
    const QString ending = LineEnding();
    // Only the file's last line can lack an ending, and it is no longer last.
    Line* before = nullptr;
    if (at > 0) {
        before = &sections_[sectionIndex].lines[at - 1];
    } else {
        // When inserting at the top of a section, the line before is the last line of the nearest
        // earlier section that has lines.
        for (std::size_t s = sectionIndex; s > 0 && !before; --s) {
            if (!sections_[s - 1].lines.empty()) {
                before = &sections_[s - 1].lines.back();
            }
        }
    }
    if (before && before->ending.isEmpty()) {
        // Without this, the new line would be written on the same line as the file's old last
        // line.
        before->ending = ending;
    }
    Line line;
    SetText(line, text, before ? TextPosition::WithinFile : TextPosition::StartOfFile);
    line.ending = ending;
    // Classify sets the kind, but the section's keys and insertAt are not updated here; SetString
    // does that itself.
    Classify(line);
    std::vector<Line>& lines = sections_[sectionIndex].lines;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

// The bytes a line is written as follow its text: a new or changed line in the file's encoding
// where it fits.
void ProfileDocument::SetText(Line& line, const QString& text, TextPosition position) const {
    // EncodeText may pick another encoding when a character does not fit encoding_, so the
    // encoding actually used is stored with the bytes.
    EncodedText encoded = EncodeText(text, encoding_, position);
    line.text = text;
    line.bytes = std::move(encoded.Bytes);
    line.encoding = encoded.Encoding;
}

const ProfileDocument::Line* ProfileDocument::KeyLine(const QString& section,
                                                      const QString& key) const {
    // A key in a second section of the same name is never found, because the index points to the
    // first one.
    const auto found = sectionIndex_.constFind(Folded(section));
    if (found == sectionIndex_.constEnd()) {
        return nullptr;
    }
    const Section& lines = sections_[*found];
    const auto keyLine = lines.keys.constFind(Folded(key));
    return keyLine == lines.keys.constEnd() ? nullptr : &lines.lines[*keyLine];
}

std::optional<QString> ProfileDocument::Value(const QString& section, const QString& key) const {
    const Line* line = KeyLine(section, key);
    if (!line) {
        return std::nullopt;
    }
    // A key line always contains '='. For `name = "a b" ` the result is `a b`; `""` becomes empty,
    // and a lone `"` is kept.
    QString value = TrimBlanks(line->text.mid(line->text.indexOf(u'=') + 1));
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
        value = value.mid(1, value.size() - 2);
    }
    return value;
}

// The limit counts the bytes of the value's own line.
QString ProfileDocument::ReadString(const QString& section, const QString& key,
                                    const QString& defaultValue, int bufferSize) const {
    const Line* line = KeyLine(section, key);
    // The limit leaves room for a terminating NUL, so a bufferSize of 0 or less gives an empty
    // string. A default value is measured in the document's encoding.
    return CutToBytes(Value(section, key).value_or(defaultValue), std::max(bufferSize - 1, 0),
                      line ? line->encoding : encoding_);
}

int ProfileDocument::ReadInt(const QString& section, const QString& key, int defaultValue) const {
    const std::optional<QString> value = Value(section, key);
    // A value present but empty gives the default; a non-numeric one gives 0.
    if (!value || value->isEmpty()) {
        return defaultValue;
    }
    return ParseLeadingInt(*value);
}

bool ProfileDocument::SetString(const QString& section, const QString& key, const QString& value) {
    // Anything else would read back as a different section or key, or spill into a new line.
    if (!IsStorableName(section) || section.contains(u']') || !IsStorableName(key) ||
        key.contains(u'=') || TrimBlanks(key).startsWith(u'[') ||
        TrimBlanks(key).startsWith(u';') || HasLineBreak(value)) {
        return false;
    }

    const auto found = sectionIndex_.constFind(Folded(section));
    if (found == sectionIndex_.constEnd()) {
        Section& last = sections_.back();
        // A blank line is put between the new section and earlier content, unless the file is
        // empty or already ends in a blank line.
        if (!last.lines.empty() && !TrimBlanks(last.lines.back().text).isEmpty()) {
            InsertLine(sections_.size() - 1, last.lines.size(), QString());
        }
        // The index is registered before emplace_back, so it equals the new section's position.
        sectionIndex_.insert(Folded(section), sections_.size());
        sections_.emplace_back();
        InsertLine(sections_.size() - 1, 0, u'[' + section + u']');
        InsertLine(sections_.size() - 1, 1, key + u'=' + value);
        // The header is at 0 and the key at 1. The index is set here because InsertLine does not
        // maintain it.
        sections_.back().keys.insert(Folded(key), 1);
        sections_.back().insertAt = 2;
        return true;
    }

    Section& target = sections_[*found];
    const auto keyLine = target.keys.constFind(Folded(key));
    if (keyLine == target.keys.constEnd()) {
        // Every key line sits before insertAt, so no key's line number moves.
        InsertLine(*found, target.insertAt, key + u'=' + value);
        target.keys.insert(Folded(key), target.insertAt);
        ++target.insertAt;
        return true;
    }
    // Keep the key's spelling and the blanks around the equals sign.
    Line& line = target.lines[*keyLine];
    qsizetype valueStart = line.text.indexOf(u'=') + 1;
    // The value starts after any blanks that follow '=', so "key = old" becomes "key = new".
    // Trailing blanks after the old value are dropped.
    while (valueStart < line.text.size() && IsBlank(line.text[valueStart])) {
        ++valueStart;
    }
    // A key line always follows its section's header.
    SetText(line, line.text.left(valueStart) + value, TextPosition::WithinFile);
    return true;
}

QString ProfileDocument::Text() const {
    QString text;
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            text += line.text;
            text += line.ending;
        }
    }
    return text;
}

QByteArray ProfileDocument::Bytes() const {
    QByteArray bytes;
    for (const Section& section : sections_) {
        for (const Line& line : section.lines) {
            // Unchanged lines are written as the bytes they were read as. Endings are ASCII, so
            // toLatin1 is exact.
            bytes += line.bytes;
            bytes += line.ending.toLatin1();
        }
    }
    return bytes;
}

Outcome ProfileDocument::Save() {
    switch (status_) {
        // Only a fully read document (including a missing file) is written; TooLarge and Failed
        // return before ReplaceFileContents.
        case LoadStatus::Read:
            break;
        case LoadStatus::TooLarge:
            return Outcome::Failure(FileTooLargeReason(kReadLimit) +
                                    QStringLiteral("ファイルは変更していません。"));
        case LoadStatus::Failed:
            return Outcome::Failure(failure_);
    }
    return ReplaceFileContents(path_, Bytes());
}

}  // namespace zeto
