#include "saver/GridText.h"

namespace zeto {

QString GridText::At(DataText& source, long long position) {
    if (position < 1) {
        return {};
    }
    const auto index = static_cast<std::size_t>(position - 1);
    while (read_.size() <= index && !source.AtEnd()) {
        const QList<uint> character = source.Next().toUcs4();
        if (character.isEmpty()) {
            break;
        }
        read_.push_back(static_cast<char32_t>(character.front()));
    }
    if (index >= read_.size()) {
        return {};
    }
    const char32_t character = read_[index];
    return QString::fromUcs4(&character, 1);
}

}  // namespace zeto
