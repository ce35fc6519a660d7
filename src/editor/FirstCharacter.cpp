// The first character of a text as the user sees it.
#include "editor/FirstCharacter.h"

#include <QTextBoundaryFinder>

namespace zeto {

QString KeepFirstCharacter(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end < 0 ? QString() : text.left(end);
}

}  // namespace zeto
