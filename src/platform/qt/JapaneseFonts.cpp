// Maps the Windows Japanese font names that settings files carry to installed Japanese faces.
#include "platform/qt/JapaneseFonts.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <utility>

#include "platform/DefaultFace.h"

namespace zeto {

void MapJapaneseFontNames() {
    // IPA faces come from Debian's fonts-ipafont packages; Noto CJK is the usual face elsewhere.
    const QStringList proportionalGothic{QStringLiteral("IPAPGothic"),
                                         QStringLiteral("Noto Sans CJK JP")};
    const QStringList fixedGothic{QStringLiteral("IPAGothic"),
                                  QStringLiteral("Noto Sans Mono CJK JP")};
    const QStringList proportionalMincho{QStringLiteral("IPAPMincho"),
                                         QStringLiteral("Noto Serif CJK JP")};
    const QStringList fixedMincho{QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP")};

    const std::pair<QString, const QStringList&> substitutions[] = {
        {kDefaultFaceName, proportionalGothic},
        {QStringLiteral("MS PGothic"), proportionalGothic},
        {QStringLiteral("ＭＳ ゴシック"), fixedGothic},
        {QStringLiteral("MS Gothic"), fixedGothic},
        {QStringLiteral("ＭＳ Ｐ明朝"), proportionalMincho},
        {QStringLiteral("MS PMincho"), proportionalMincho},
        {QStringLiteral("ＭＳ 明朝"), fixedMincho},
        {QStringLiteral("MS Mincho"), fixedMincho},
        {QStringLiteral("MS UI Gothic"), proportionalGothic},
        {QStringLiteral("メイリオ"), proportionalGothic},
        {QStringLiteral("Meiryo"), proportionalGothic},
        {QStringLiteral("Meiryo UI"), proportionalGothic},
        {QStringLiteral("游ゴシック"), proportionalGothic},
        {QStringLiteral("Yu Gothic"), proportionalGothic},
        {QStringLiteral("Yu Gothic UI"), proportionalGothic},
        {QStringLiteral("游明朝"), proportionalMincho},
        {QStringLiteral("Yu Mincho"), proportionalMincho},
    };
    for (const auto& [windowsName, faces] : substitutions) {
        QFont::insertSubstitutions(windowsName, faces);
    }
}

}  // namespace zeto
