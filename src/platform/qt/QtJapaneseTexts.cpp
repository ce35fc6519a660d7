// Qt's own texts (dialog captions, buttons, context menus) in Japanese.
#include "platform/qt/QtJapaneseTexts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <string_view>

namespace zeto {

namespace {

// The words Qt joins into a font's style name ("Bold Italic"). Installed fonts name their styles
// in English, and the font dialog finds the style to preset by comparing the two names: a
// translated "太字" matches no style of the face and the dialog falls back to another one.
constexpr std::array<std::string_view, 13> kFontStyleWords{
    "Thin", "Extra Light", "Light", "Normal", "Medium", "Demi Bold", "Demi",
    "Bold", "Extra Bold",  "Extra", "Black",  "Italic", "Oblique"};

class QtJapaneseTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (context != nullptr && sourceText != nullptr &&
            std::string_view(context) == "QFontDatabase" &&
            std::find(kFontStyleWords.begin(), kFontStyleWords.end(),
                      std::string_view(sourceText)) != kFontStyleWords.end()) {
            return QString();
        }
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

}  // namespace

bool LoadQtJapaneseTexts() {
    // Owned by the application, so it lives as long as the texts it translates.
    auto* translator = new QtJapaneseTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zeto
