#include "saver/GridText.h"

namespace zeto {

const QString& GridText::At(DataText& source, long long position) {
    other_.clear();
    if (position < 1) {
        return other_;
    }
    const auto index = static_cast<std::size_t>(position - 1);
    while (read_.size() <= index && !source.AtEnd()) {
        const QString character = source.Next();
        if (character.isEmpty()) {
            break;
        }
        read_.push_back(
            static_cast<char32_t>(character.size() > 1 && character[0].isHighSurrogate()
                                      ? QChar::surrogateToUcs4(character[0], character[1])
                                      : character[0].unicode()));
    }
    if (index >= read_.size()) {
        return other_;
    }
    const char32_t character = read_[index];
    if (character < ascii_.size()) {
        QString& text = ascii_[character];
        if (text.isNull()) {
            text = QString(QChar(character));
        }
        return text;
    }
    other_ = QString::fromUcs4(&character, 1);
    return other_;
}

}  // namespace zeto
