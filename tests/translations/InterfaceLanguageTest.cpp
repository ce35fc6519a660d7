// The settings window, its dialogs and message boxes in the language the environment chooses:
// the program's English texts outside Japanese locales, its Japanese ones, byte for byte, in them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>

#include "editor/ModalDialogTest.h"
#include "platform/qt/JapaneseFonts.h"
#include "ui/InterfaceLanguage.h"

namespace zeto {
namespace {

// "en" or "ja": the language the test's environment (LANG and friends) should give.
bool ExpectsEnglish() {
    return qEnvironmentVariable("ZETO_EXPECTED_LANGUAGE") == QLatin1String("en");
}

enum class Shown { Text, AccessibleName, AccessibleDescription };

struct Caption {
    const char* object;
    Shown shown;
    const char* japanese;
    const char* english;
};

QString Expected(const Caption& caption) {
    return QString::fromUtf8(ExpectsEnglish() ? caption.english : caption.japanese);
}

QString TextOf(const QObject& object) {
    if (const auto* action = qobject_cast<const QAction*>(&object)) {
        return action->text();
    }
    if (const auto* menu = qobject_cast<const QMenu*>(&object)) {
        return menu->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&object)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&object)) {
        return group->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&object)) {
        return label->text();
    }
    return qobject_cast<const QWidget*>(&object)->windowTitle();
}

QString ShownText(const QObject& object, Shown shown) {
    const auto* widget = qobject_cast<const QWidget*>(&object);
    switch (shown) {
        case Shown::Text:
            return TextOf(object);
        case Shown::AccessibleName:
            return widget->accessibleName();
        case Shown::AccessibleDescription:
            return widget->accessibleDescription();
    }
    return QString();
}

void ExpectCaptions(const QObject& root, const std::vector<Caption>& captions) {
    for (const Caption& caption : captions) {
        const QString name = QString::fromLatin1(caption.object);
        const QObject* object = root.objectName() == name ? &root : root.findChild<QObject*>(name);
        ASSERT_NE(object, nullptr) << caption.object;
        EXPECT_EQ(ShownText(*object, caption.shown), Expected(caption)) << caption.object;
    }
}

// Every text of `root` and the widgets and actions in it that a user sees or a screen reader
// says; under English none may have a Japanese character left.
void ExpectNoJapaneseLeft(const QWidget& root) {
    if (!ExpectsEnglish()) {
        return;
    }
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QList<const QObject*> objects{&root};
    for (const QObject* child : root.findChildren<QObject*>()) {
        objects << child;
    }
    for (const QObject* object : objects) {
        QStringList texts;
        if (qobject_cast<const QAction*>(object) != nullptr ||
            qobject_cast<const QAbstractButton*>(object) != nullptr ||
            qobject_cast<const QGroupBox*>(object) != nullptr ||
            qobject_cast<const QLabel*>(object) != nullptr ||
            qobject_cast<const QMenu*>(object) != nullptr) {
            texts << TextOf(*object);
        }
        if (const auto* widget = qobject_cast<const QWidget*>(object)) {
            texts << widget->windowTitle() << widget->accessibleName()
                  << widget->accessibleDescription() << widget->toolTip();
        }
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(japanese))
                << object->metaObject()->className() << " " << object->objectName().toStdString()
                << ": " << text.toStdString();
        }
    }
}

class InterfaceLanguageTest : public test::ModalDialogTest {};

TEST_F(InterfaceLanguageTest, TheWindowsControlsAndMenusSpeakTheLanguage) {
    Open();
    ExpectCaptions(
        *window,
        {
            {"SettingsWindow", Shown::Text, "設定", "Settings"},
            {"cmdDataFile", Shown::Text, "参照", "Browse"},
            {"cmdDataFile", Shown::AccessibleName, "データファイル 参照", "Data file Browse"},
            {"chkPlay", Shown::Text, "音をならす", "Play sounds"},
            {"cmdFont", Shown::Text, "表示文字のフォント", "Font of the characters"},
            {"txtWait", Shown::AccessibleName, "表示間隔 ミリ秒", "Interval ms"},
            {"chkRandom0", Shown::AccessibleName, "背景の色 ランダム", "Background colour Random"},
            {"fraWord", Shown::Text, "表示文字の設定", "Characters"},
            {"optWord0", Shown::Text, "1文字づつ表示する", "One character at a time"},
            {"optWord1", Shown::Text, "数字を敷き詰める", "Fill the screen with digits"},
            {"cmdNumber1", Shown::Text, "数字の色の設定", "Digit colours"},
            {"chkOff", Shown::Text, "一定文字数表示したら消す",
             "Erase after a number of characters"},
            {"optGrad1", Shown::Text, "横のグラデーション", "Horizontal gradient"},
            {"optGrad4", Shown::Text, "数字によって色を変える", "A colour per digit"},
            {"lblGrad2", Shown::Text, "から", "to"},
            {"cmdColor2", Shown::AccessibleName, "横のグラデーション 終わりの色",
             "Horizontal gradient end colour"},
            {"cmdAddFile", Shown::Text, "追加", "Add"},
            {"optRandom0", Shown::Text, "現在表示順に表示", "Show in list order"},
            {"optRandom1", Shown::Text, "ランダムに表示", "Show in random order"},
            {"picPreview", Shown::AccessibleName, "プレビュー", "Preview"},
            {"picPreview", Shown::AccessibleDescription, "編集中の設定を音なしで表示するプレビュー",
             "A silent preview of the settings being edited"},
            {"mnuFile", Shown::Text, "ファイル(&F)", "&File"},
            {"mnuNew", Shown::Text, "一覧を初期化(&N)", "&New list"},
            {"mnuOpen", Shown::Text, "設定ファイルを追加(&O)...", "&Open settings file..."},
            {"mnuShow", Shown::Text, "スクリーンセーバーの表示(&D)", "&Display screen saver"},
            {"mnuExit", Shown::Text, "ZETOの終了(&X)", "E&xit ZETO"},
            {"mnuSetting", Shown::Text, "その他の設定(&S)", "&Sounds"},
            {"mnuIdleStart", Shown::Text, "自動起動の設定(&I)...", "A&utomatic start..."},
            {"mnuListBox", Shown::Text, "リストボックス(&L)", "&List"},
            {"mnuListDelete", Shown::Text, "ファイルを削除(&D)", "&Remove file"},
            {"mnuEdit", Shown::Text, "編集(&E)", "&Edit"},
            {"mnuPaste", Shown::Text, "貼り付け(&P)", "&Paste"},
            {"mnuPreview", Shown::Text, "プレビューを表示(&V)", "Show pre&view"},
            {"mnuHelp", Shown::Text, "ヘルプ(&H)", "&Help"},
            {"mnuReadme", Shown::Text, "readme.txt(&R)...", "&readme.txt..."},
            {"mnuHelpDocument", Shown::Text, "help.htm(&H)...", "&help.htm..."},
            {"mnuAbout", Shown::Text, "バージョン情報(&V)...", "&About ZETO..."},
        });
    EXPECT_EQ(ListTexts(), QStringList{ExpectsEnglish() ? QStringLiteral("Default settings")
                                                        : QStringLiteral("初期設定")});
    ExpectNoJapaneseLeft(*window);
    ExpectNoJapaneseLeft(*Find<QMenu>(QStringLiteral("mnuListBox")));
}

TEST_F(InterfaceLanguageTest, TheDialogsSpeakTheLanguage) {
    // Erasing and the grid's digit colours are for the grid; random digits leave no colours to set.
    state.Settings[0].Mode = DisplayMode::Grid;
    state.Settings[0].ColorType = ColorRule::DigitColors;
    state.Settings[0].RandomFlags.fill(false);
    Open();
    WhileOpen(QStringLiteral("cmdOff"), [](QDialog& dialog) {
        ExpectCaptions(
            dialog,
            {
                {"EraseDialog", Shown::Text, "文字の消去設定", "Erasing Characters"},
                {"Frame1", Shown::Text, "列の設定", "Rows"},
                {"optOff0", Shown::Text, "フェードアウト", "Fade out"},
                {"optOff3", Shown::Text, "1列を表示と関係なしに消す", "Erase a whole row at once"},
            });
        ExpectNoJapaneseLeft(dialog);
    });
    WhileOpen(QStringLiteral("cmdNumber0"), [](QDialog& dialog) {
        ExpectCaptions(dialog, {{"Form3", Shown::Text, "数字の色の設定", "Digit Colours"}});
        ExpectNoJapaneseLeft(dialog);
    });
    WhileOpenFromMenu(QStringLiteral("mnuSetting"), [](QDialog& dialog) {
        ExpectCaptions(dialog,
                       {{"SoundMapDialog", Shown::Text, "サウンドファイルの設定", "Sound Files"}});
        ExpectNoJapaneseLeft(dialog);
    });
    WhileOpenFromMenu(QStringLiteral("mnuIdleStart"), [](QDialog& dialog) {
        ExpectCaptions(
            dialog, {
                        {"IdleStartDialog", Shown::Text, "自動起動の設定", "Automatic Start"},
                        {"chkIdleStart", Shown::Text,
                         "コンピューターを使っていないときにスクリーンセーバーを起動する(&A)",
                         "St&art the screen saver when the computer is not in use"},
                        {"spnIdleWait", Shown::AccessibleName, "待ち時間（分）", "Wait (minutes)"},
                        {"cmdCancel", Shown::Text, "キャンセル", "Cancel"},
                    });
        ExpectNoJapaneseLeft(dialog);
    });
    WhileOpenFromMenu(QStringLiteral("mnuAbout"), [](QDialog& dialog) {
        ExpectCaptions(
            dialog,
            {
                {"AboutBox", Shown::Text, "ﾊﾞｰｼﾞｮﾝ情報", "About ZETO"},
                {"lblContact", Shown::Text,
                 "ご意見・不具合の報告は、ZETO プロジェクトの課題 (issue) としてお寄せください。",
                 "Please send comments and bug reports as issues of the ZETO project."},
            });
        ExpectNoJapaneseLeft(dialog);
    });
}

TEST_F(InterfaceLanguageTest, MessageBoxesSpeakTheLanguage) {
    Open();
    TypeAndLeave(QStringLiteral("txtDataFile"), ProgramFile(QStringLiteral("missing.txt")));
    TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("-1"));
    const std::vector<test::FakeMessageBoxes::Shown> expected =
        ExpectsEnglish()
            ? std::vector<test::FakeMessageBoxes::
                              Shown>{{QStringLiteral("The data file does not exist."),
                                      QStringLiteral("Error"), MessageIcon::Error},
                                     {QStringLiteral(
                                          "The interval is not a valid value. Please correct it."),
                                      QStringLiteral("Interval"), MessageIcon::Warning}}
            : std::vector<test::FakeMessageBoxes::Shown>{
                  {QStringLiteral("データファイルが存在しません。"), QStringLiteral("エラー"),
                   MessageIcon::Error},
                  {QStringLiteral("表示間隔の値がおかしいです。適当な値に訂正してください。"),
                   QStringLiteral("表示間隔"), MessageIcon::Warning}};
    EXPECT_EQ(messages.shown, expected);
}

// The help documents are those of the language, in the program folder.
TEST_F(InterfaceLanguageTest, TheHelpMenuOpensTheDocumentsOfTheLanguage) {
    Open();
    Trigger(QStringLiteral("mnuReadme"));
    Trigger(QStringLiteral("mnuHelpDocument"));
    const QString folder = ExpectsEnglish() ? QStringLiteral("en/") : QString();
    EXPECT_EQ(shell.opened, (QStringList{ProgramFile(folder + QStringLiteral("readme.txt")),
                                         ProgramFile(folder + QStringLiteral("help.htm"))}));
}

// Qt's own dialogs follow the user's language, not the program's Japanese.
TEST(QtOwnTextsTest, TheColourDialogsButtonsSpeakTheLanguage) {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(),
              ExpectsEnglish() ? QStringLiteral("Cancel") : QStringLiteral("キャンセル"));
}

}  // namespace
}  // namespace zeto

// The language is chosen once, as the program does at start-up, from the environment.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zeto::SetUpJapaneseFonts();
    const QStringList missing = zeto::LoadInterfaceLanguage(
        QLocale::system(), QStringLiteral(ZETO_PROGRAM_DIR) + QLatin1Char('/'));
    for (const QString& line : missing) {
        std::fputs(line.toLocal8Bit().constData(), stderr);
    }
    if (!missing.isEmpty()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
