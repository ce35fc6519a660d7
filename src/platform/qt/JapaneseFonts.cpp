// Makes the Japanese faces draw as the Windows faces that settings files name: the names mapped
// to installed faces, bold drawn for faces that have no bold style.
#include "platform/qt/JapaneseFonts.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

#include "platform/DefaultFace.h"

namespace zeto {

void SetUpJapaneseFonts() {
    // The IPA faces have one style each. Qt emboldens such a face only below 64 pixels, where
    // Windows does at every size: the default record is bold at 300 points. The outline is
    // emboldened before it is rasterised, so a redraw in the background colour still erases it.
    qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");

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
