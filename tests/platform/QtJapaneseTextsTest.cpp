// Qt's own dialog texts in Japanese, and the font dialog's style preset under that translation.
#include "platform/qt/QtJapaneseTexts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/qt/QtDialogs.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

class QtJapaneseTextsTest : public test::QtTest {
protected:
    // Runs `inspect` on the modal dialog once it is up, then closes it.
    static void WhenShown(std::function<void(QDialog&)> inspect) {
        QTimer::singleShot(0, [inspect] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            inspect(*dialog);
            dialog->reject();
        });
    }

    static QStringList ButtonTexts(const QDialog& dialog) {
        QStringList texts;
        for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
            for (const QAbstractButton* button : box->buttons()) {
                texts << button->text().remove(QLatin1Char('&'));
            }
        }
        return texts;
    }

    static QStringList LabelTexts(const QDialog& dialog) {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text().remove(QLatin1Char('&'));
        }
        return texts;
    }

    QtDialogs dialogs;
};

TEST_F(QtJapaneseTextsTest, FileAndColourDialogsSpeakJapanese) {
    QTemporaryDir folder;
    QStringList buttons;
    QStringList labels;
    WhenShown([&](QDialog& dialog) {
        buttons = ButtonTexts(dialog);
        labels = LabelTexts(dialog);
    });
    EXPECT_EQ(dialogs.ShowSave({QStringLiteral("保存"), folder.path() + u'/', QString(),
                                QStringLiteral("ZETO設定ファイル(*.dat)|*.dat")}),
              QString());
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u'|').toStdString();
    EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
    EXPECT_FALSE(labels.contains(QStringLiteral("File name:"))) << labels.join(u'|').toStdString();

    WhenShown([&](QDialog& dialog) { buttons = ButtonTexts(dialog); });
    EXPECT_EQ(dialogs.ShowColor(0x123456), 0x123456u);
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u'|').toStdString();
}

// Qt names a font's style in the translated words, the installed faces in English; the dialog
// presets the style only where the two names agree.
TEST_F(QtJapaneseTextsTest, FontDialogPresetsEveryStyleOfAFaceThatHasThem) {
    struct Case {
        bool bold;
        bool italic;
    };
    // The plain style is left out: DejaVu names it "Book", which Qt never matches in any language.
    for (const Case& style : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "bold " << style.bold << " italic " << style.italic);
        QFont shown;
        WhenShown(
            [&](QDialog& dialog) { shown = static_cast<QFontDialog&>(dialog).currentFont(); });
        const FontChoice given{QStringLiteral("DejaVu Sans"), 20, style.bold, style.italic};
        EXPECT_EQ(dialogs.ShowFont(given), given);
        EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(shown.bold(), style.bold);
        EXPECT_EQ(shown.italic(), style.italic);
    }
}

}  // namespace
}  // namespace zeto
