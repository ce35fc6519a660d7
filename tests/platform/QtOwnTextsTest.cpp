// Qt's own dialog texts in Japanese, as the program loads them in a Japanese session.
#include "platform/qt/QtOwnTexts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/qt/QtDialogs.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

// The fixture holds one QtDialogs, and each test opens its dialogs through it.
class QtOwnTextsTest : public test::QtTest {
protected:
    // Runs `inspect` on the modal dialog once it is up, then closes it.
    static void WhenShown(std::function<void(QDialog&)> inspect) {
        // The zero-delay timer fires only once an event loop runs. That loop is the modal loop
        // that the next Show call starts, so the dialog is already the active modal widget when
        // the lambda runs, and rejecting it lets that Show call return.
        QTimer::singleShot(0, [inspect] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed assertion here returns only from this lambda, so inspect and reject are
            // skipped for that dialog.
            ASSERT_NE(dialog, nullptr);
            inspect(*dialog);
            dialog->reject();
        });
    }

    static QStringList ButtonTexts(const QDialog& dialog) {
        QStringList texts;
        for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
            for (const QAbstractButton* button : box->buttons()) {
                // Ampersands mark Qt's mnemonic letter, so they are removed to compare the words
                // as shown: "&Cancel" becomes "Cancel".
                texts << button->text().remove(QLatin1Char('&'));
            }
        }
        return texts;
    }

    static QStringList LabelTexts(const QDialog& dialog) {
        QStringList texts;
        // findChildren searches the whole widget tree, so labels nested inside the dialog's
        // layouts are collected too.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text().remove(QLatin1Char('&'));
        }
        return texts;
    }

    QtDialogs dialogs;
};

TEST_F(QtOwnTextsTest, FileAndColourDialogsSpeakJapanese) {
    QTemporaryDir folder;
    QStringList buttons;
    QStringList labels;
    WhenShown([&](QDialog& dialog) {
        buttons = ButtonTexts(dialog);
        labels = LabelTexts(dialog);
    });
    // The empty string is the result of the dialog that WhenShown rejected.
    EXPECT_EQ(dialogs.ShowSave({QStringLiteral("保存"), folder.path() + u'/', QString(),
                                QStringLiteral("ZETO設定ファイル(*.dat)|*.dat")}),
              QString());
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u'|').toStdString();
    EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
    // Only the English label's absence is checked; no Japanese wording for it is fixed here.
    EXPECT_FALSE(labels.contains(QStringLiteral("File name:"))) << labels.join(u'|').toStdString();

    WhenShown([&](QDialog& dialog) { buttons = ButtonTexts(dialog); });
    // The dialog is rejected, and the call still returns the colour it was given, 0x123456.
    EXPECT_EQ(dialogs.ShowColor(0x123456), 0x123456u);
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u'|').toStdString();
}

}  // namespace
}  // namespace zeto
