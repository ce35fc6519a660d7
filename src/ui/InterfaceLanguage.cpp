// The language of the program's windows: the user's, by the rule the terminal's lines follow.
#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

#include "app/TerminalLanguage.h"
#include "platform/qt/QtOwnTexts.h"

namespace zeto {

namespace {

// Where the program's translations lie, under its data folder.
const QString kTranslationsFolder = QStringLiteral("translations/");

}  // namespace

QStringList LoadInterfaceLanguage(const QLocale& user, const QString& dataFolder) {
    QStringList missing;
    if (PrintsJapanese(user)) {
        if (!LoadQtOwnTexts(QLocale(QLocale::Japanese))) {
            missing << QStringLiteral(
                "zeto: Qt's Japanese translation (qtbase_ja.qm) is missing; Qt's own texts stay "
                "English.\n");
        }
        return missing;
    }
    // The program has one translation, English, for every other language. Owned by the
    // application, so it lives as long as the texts it translates.
    const QString folder = dataFolder + kTranslationsFolder;
    auto* english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral("zeto_en"), folder)) {
        QCoreApplication::installTranslator(english);
    } else {
        delete english;
        missing << QStringLiteral(
                       "zeto: the English translation (%1zeto_en.qm) is missing; the windows "
                       "stay Japanese.\n")
                       .arg(folder);
    }
    // Qt's texts follow the language alone: with LANGUAGE's list, a C locale would pick up a
    // language the rest of the program does not show. Languages Qt has no texts for stay English.
    static_cast<void>(LoadQtOwnTexts(QLocale(user.language(), user.territory())));
    return missing;
}

}  // namespace zeto
