// Reading a number typed into a text box of the settings window.
#include "editor/WholeNumber.h"

#include <algorithm>
#include <limits>

namespace zeto {

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool AllDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace

std::optional<std::int16_t> ParseWholeNumber(const QString& text) {
    QStringView number = QStringView(text).trimmed();
    bool negative = false;
    if (number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-'))) {
        negative = number.front() == QLatin1Char('-');
        number = number.mid(1);
    }
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? number : number.left(point);
    const QStringView fraction = point < 0 ? QStringView() : number.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    if (!AllDigits(whole) || !AllDigits(fraction)) {
        return std::nullopt;
    }

    // Digits beyond the range are refused before they could overflow.
    constexpr long kLimit = 1L << 16;
    long value = 0;
    for (QChar digit : whole) {
        value = value * 10 + digit.digitValue();
        if (value > kLimit) {
            return std::nullopt;
        }
    }
    // Decided on the digits, not in floating point, so that 2.5 is an exact half.
    if (!fraction.isEmpty()) {
        const int first = fraction.front().digitValue();
        const bool moreAfterFirst =
            std::any_of(fraction.begin() + 1, fraction.end(),
                        [](QChar digit) { return digit != QLatin1Char('0'); });
        if (first > 5 || (first == 5 && (moreAfterFirst || value % 2 == 1))) {
            ++value;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace zeto
