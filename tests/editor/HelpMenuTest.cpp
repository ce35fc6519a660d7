// The menu bar past the file menu, the help documents and the about box.
#include <gtest/gtest.h>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "EditorWindowTest.h"

namespace zeto {
namespace {

class HelpMenuTest : public test::EditorWindowTest {
protected:
    // An ASSERT failure here returns only from this helper. Each call writes the file into the
    // program folder, where the help items look for it.
    void WriteDocument(const QString& name, const QByteArray& content) {
        QFile file(ProgramFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Each item with its shortcut; "-" for a separator.
    QStringList Items(const QString& menu) {
        QStringList items;
        for (QAction* item : Find<QMenu>(menu)->actions()) {
            // The text, a space, then the shortcut text; an item without a shortcut keeps the
            // trailing space, as the expected lists show.
            items << (item->isSeparator() ? QStringLiteral("-")
                                          : item->text() + u' ' + item->shortcut().toString());
        }
        return items;
    }
};

TEST_F(HelpMenuTest, TheMenuBarHasItsMenusInOrder) {
    Open();
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions()) {
        // Bar entries without a submenu run a command directly and are tagged " (command)", so the
        // test tells them apart from real menus.
        menus << menu->text() +
                     (menu->menu() == nullptr ? QStringLiteral(" (command)") : QString());
    }
    EXPECT_EQ(menus, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("編集(&E)"),
                                  QStringLiteral("その他の設定(&S) (command)"),
                                  QStringLiteral("自動起動の設定(&I)... (command)"),
                                  QStringLiteral("ヘルプ(&H)")}));
    EXPECT_EQ(
        Items(QStringLiteral("mnuEdit")),
        (QStringList{QStringLiteral("切り取り(&T) Ctrl+X"), QStringLiteral("コピー(&C) Ctrl+C"),
                     QStringLiteral("貼り付け(&P) Ctrl+V"), QStringLiteral("-"),
                     QStringLiteral("プレビューを表示(&V) ")}));
    EXPECT_EQ(Items(QStringLiteral("mnuHelp")),
              (QStringList{QStringLiteral("readme.txt(&R)... "), QStringLiteral("help.htm(&H)... "),
                           QStringLiteral("バージョン情報(&V)... ")}));
}

TEST_F(HelpMenuTest, TheHelpItemsOpenTheDocumentsBesideTheProgram) {
    Open();
    Trigger(QStringLiteral("mnuReadme"));
    Trigger(QStringLiteral("mnuHelpDocument"));
    // With the fake shell's default answer, both items hand their program-folder paths to the
    // shell, in the order they were triggered.
    EXPECT_EQ(shell.opened, (QStringList{ProgramFile(QStringLiteral("readme.txt")),
                                         ProgramFile(QStringLiteral("help.htm"))}));
    EXPECT_TRUE(messages.shown.empty()) << "the shell's answer is its own to report";
}

// A desktop without a viewer: the program shows the documents itself.
TEST_F(HelpMenuTest, WithoutADesktopViewerTheDocumentsShowInTheProgram) {
    const QString readme =
        QStringLiteral("ZETOについて\n数字を表示し続けるスクリーンセーバーです。\n");
    WriteDocument(QStringLiteral("readme.txt"), readme.toUtf8());
    WriteDocument(QStringLiteral("help.htm"),
                  QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                 "<h1>使い方</h1><p><a href=\"#list\">一覧</a></p></body></html>")
                      .toUtf8());
    // The fake shell reports failure, so the window must show each document in a window of its
    // own.
    shell.answer = false;
    Open();

    Trigger(QStringLiteral("mnuReadme"));
    auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("txtDocument"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(text->isReadOnly());
    // The readme must appear exactly as written, including its final newline.
    EXPECT_EQ(text->toPlainText(), readme);
    EXPECT_EQ(text->window()->windowTitle(), QStringLiteral("readme.txt"));

    Trigger(QStringLiteral("mnuHelpDocument"));
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("brwDocument"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    // The browser loads help.htm from its local-file URL rather than from a string, and its text
    // must contain the page heading.
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(ProgramFile(QStringLiteral("help.htm"))));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("使い方")));
    EXPECT_EQ(browser->window()->windowTitle(), QStringLiteral("help.htm"));

    // The shell is still asked for both documents before the window falls back to showing them
    // itself.
    EXPECT_EQ(shell.opened.size(), 2);
    EXPECT_TRUE(messages.shown.empty());
}

// Only a regular file is read: a missing one or a folder in its place is reported instead.
TEST_F(HelpMenuTest, ADocumentThatCannotBeShownIsReported) {
    // help.htm is a folder, and readme.txt is never written, so it is missing.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("help.htm")));
    shell.answer = false;
    Open();
    Trigger(QStringLiteral("mnuReadme"));
    Trigger(QStringLiteral("mnuHelpDocument"));
    // Neither failure may leave a document window behind.
    EXPECT_EQ(window->findChild<QDialog*>(QStringLiteral("DocumentWindow")), nullptr);
    const QString readme = ProgramFile(QStringLiteral("readme.txt"));
    const QString help = ProgramFile(QStringLiteral("help.htm"));
    EXPECT_EQ(messages.shown, (std::vector<test::FakeMessageBoxes::Shown>{
                                  {readme + QStringLiteral("を開けません。"),
                                   QStringLiteral("エラー"), MessageIcon::Error},
                                  {help + QStringLiteral("を開けません。"),
                                   QStringLiteral("エラー"), MessageIcon::Error}}));
}

TEST_F(HelpMenuTest, TheAboutBoxShowsTheProgramIconNameAndVersion) {
    Open();
    // The icon is set on the window after it opens; the about box must show a pixmap from it.
    QPixmap square(32, 32);
    square.fill(Qt::darkBlue);
    window->setWindowIcon(QIcon(square));
    WhileOpenFromMenu(QStringLiteral("mnuAbout"), [&](QDialog& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
        EXPECT_EQ(about.windowType(), Qt::Dialog) << "a dialog stays out of the task bar";
        auto* icon = about.findChild<QLabel*>(QStringLiteral("imgIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->pixmap().isNull());
        auto* title = about.findChild<QLabel*>(QStringLiteral("lblTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QStringLiteral("ZETO Ver1.5"));
        EXPECT_TRUE(title->font().bold());
        EXPECT_TRUE(title->font().italic());
        // The title font must be more than 1.5 times the window's point size.
        EXPECT_GT(title->font().pointSizeF(), window->font().pointSizeF() * 1.5);
        auto* description = about.findChild<QLabel*>(QStringLiteral("lblDescription"));
        ASSERT_NE(description, nullptr);
        // Three line breaks make four lines.
        EXPECT_EQ(description->text().count(u'\n'), 3) << "four lines";
        EXPECT_NE(about.findChild<QLabel*>(QStringLiteral("lblContact")), nullptr);
    });
}

struct CloseCase {
    const char* name;
    // Key_unknown stands for a mouse click on OK instead of a key press.
    Qt::Key key;  // Qt::Key_unknown: a click on OK
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class AboutBoxCloseTest : public test::EditorWindowTest,
                          public ::testing::WithParamInterface<CloseCase> {};

// OK is the default and the cancel button: a click, Return and Escape all close the box.
TEST_P(AboutBoxCloseTest, OkClosesTheBox) {
    Open();
    bool closed = false;
    WhileOpenFromMenu(QStringLiteral("mnuAbout"), [&](QDialog& about) {
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        if (GetParam().key == Qt::Key_unknown) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QTest::keyClick(&about, GetParam().key);
        }
        // Checked inside the callback: WhileModal would reject a box left open afterwards, which
        // would hide a close that failed.
        closed = !about.isVisible();
    });
    EXPECT_TRUE(closed);
}

// One row for each way to close the box: a click, Return and Escape.
INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloseTest,
                         ::testing::Values(CloseCase{"Click", Qt::Key_unknown},
                                           CloseCase{"Return", Qt::Key_Return},
                                           CloseCase{"Escape", Qt::Key_Escape}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace zeto
