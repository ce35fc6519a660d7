// Reading a text as a stream of comma- and line-separated fields, as settings files store them.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace zeto {

// Each read starts where the previous one stopped. A line ends in CR LF, LF or a lone CR.
class FieldReader {
public:
    explicit FieldReader(QString text);

    // A text field: leading spaces are skipped. A field starting with a double quote runs to the
    // next double quote, and whatever follows up to the next comma or line end is dropped. Any
    // other field runs to the next comma or line end; spaces just before that end are not part
    // of it. The comma or line end is consumed. Nothing left to read fails.
    std::optional<QString> ReadText();

    // A number field: leading spaces are skipped; the number ends at a space, comma or line end,
    // and the spaces after it and one comma or line end are consumed. Fails when there is no
    // number (nothing left, an empty field, or other characters) or when it does not fit a
    // signed 16-bit integer.
    std::optional<std::int16_t> ReadNumber();

private:
    bool AtLineEnd() const;
    void SkipSpaces();
    // Consumes one comma or line end, if one is next.
    void ConsumeSeparator();

    QString text_;
    qsizetype position_ = 0;
};

}  // namespace zeto
