// The field rules of settings files, also used for the first field of data texts.
#include "settings/FieldReader.h"

#include <limits>
#include <utility>

namespace zeto {

namespace {

constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kSpace = QLatin1Char(' ');
constexpr QChar kCarriageReturn = QLatin1Char('\r');
constexpr QChar kLineFeed = QLatin1Char('\n');

// A lone CR and a lone LF each count as a line end; ConsumeSeparator takes a CR LF pair as one.
bool IsLineEnd(QChar character) {
    return character == kCarriageReturn || character == kLineFeed;
}

// An optional sign and at least one decimal digit, nothing else.
bool IsInteger(QStringView token) {
    // Only one leading sign is dropped. "-" or "+" alone then fails as empty, and "--5" fails on
    // its second sign.
    if (token.startsWith(QLatin1Char('-')) || token.startsWith(QLatin1Char('+'))) {
        token = token.sliced(1);
    }
    if (token.isEmpty()) {
        return false;
    }
    for (QChar character : token) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

FieldReader::FieldReader(QString text) : text_(std::move(text)) {}

std::optional<QString> FieldReader::ReadText() {
    SkipSpaces();
    if (position_ >= text_.size()) {
        // An empty field between two commas still gives an empty string; only running out of text
        // fails.
        return std::nullopt;
    }
    // A quoted value has no escapes. With no closing quote it takes the rest of the text and the
    // skip loop does nothing. With `"ab" x,` the value is ab, the loop drops ` x`, and the comma
    // is consumed.
    if (text_[position_] == kQuote) {
        const qsizetype start = position_ + 1;
        qsizetype end = text_.indexOf(kQuote, start);
        if (end < 0) {
            end = text_.size();
        }
        const QString value = text_.sliced(start, end - start);
        position_ = end;
        while (position_ < text_.size() && text_[position_] != kComma && !AtLineEnd()) {
            ++position_;
        }
        ConsumeSeparator();
        return value;
    }
    const qsizetype start = position_;
    while (position_ < text_.size() && text_[position_] != kComma && !AtLineEnd()) {
        ++position_;
    }
    qsizetype end = position_;
    // Only trailing spaces are trimmed, since SkipSpaces already took the leading ones; tabs stay.
    while (end > start && text_[end - 1] == kSpace) {
        --end;
    }
    ConsumeSeparator();
    return text_.sliced(start, end - start);
}

std::optional<std::int16_t> FieldReader::ReadNumber() {
    SkipSpaces();
    const qsizetype start = position_;
    // The token stops at a space as well. With "12 3," this call reads 12, and the leftover 3 is
    // where the next field starts, not an error.
    while (position_ < text_.size() && text_[position_] != kSpace && text_[position_] != kComma &&
           !AtLineEnd()) {
        ++position_;
    }
    const QStringView token = QStringView(text_).sliced(start, position_ - start);
    SkipSpaces();
    ConsumeSeparator();
    // The cursor is already past the field here, so a bad number is skipped rather than read
    // again.
    if (!IsInteger(token)) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = token.toInt(&ok);
    // toInt's own check rejects digits too long for int. The range check then rejects a value such
    // as 40000, which fits int but not int16.
    if (!ok || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

bool FieldReader::AtLineEnd() const {
    return position_ < text_.size() && IsLineEnd(text_[position_]);
}

void FieldReader::SkipSpaces() {
    while (position_ < text_.size() && text_[position_] == kSpace) {
        ++position_;
    }
}

void FieldReader::ConsumeSeparator() {
    if (position_ >= text_.size()) {
        return;
    }
    if (text_[position_] == kComma || text_[position_] == kLineFeed) {
        ++position_;
    } else if (text_[position_] == kCarriageReturn) {
        ++position_;
        if (position_ < text_.size() && text_[position_] == kLineFeed) {
            ++position_;
        }
    }
}

}  // namespace zeto
