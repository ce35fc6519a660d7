// The sound-file mapping dialog: filled from the configuration file, one character per row,
// every row written back on OK.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "EditorWindowTest.h"
#include "editor/SoundMapDialog.h"
#include "editor/TextBox.h"
#include "platform/Profile.h"
#include "settings/Configuration.h"

namespace zeto {
namespace {

using test::FakeMessageBoxes;

class SoundMapDialogTest : public test::EditorWindowTest {
protected:
    // Replaces the configuration file with exactly the given bytes. ASSERT_TRUE returns only from
    // this helper, not from the test, so an unopenable file surfaces later as wrong rows.
    void WriteConfiguration(const QByteArray& content) {
        QFile file(ConfigurationFile(state));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Reads one key of the Display section back from the file on disk, so tests see what OK wrote
    // rather than what the boxes show. The "(missing)" default tells an absent key apart from a
    // key written with an empty value, which the empty-row checks depend on.
    QString Stored(const QString& key) {
        return ProfileDocument::Load(ConfigurationFile(state))
            .ReadString(QStringLiteral("Display"), key, QStringLiteral("(missing)"), 100);
    }
    // Builds the dialog only when called, after the test has written or left out the file. It
    // waits for activation so that later focus moves and key clicks reach the dialog.
    SoundMapDialog& Show() {
        dialog = std::make_unique<SoundMapDialog>(state, messages);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    // Looks up a box by object name. EXPECT_NE reports a missing name with the name attached but
    // does not stop the test.
    TextBox* Box(const QString& name) {
        auto* box = dialog->findChild<TextBox*>(name);
        EXPECT_NE(box, nullptr) << name.toStdString();
        return box;
    }
    // Clears a box the way a user would (focus, select all, Delete), then types the text; an empty
    // text just leaves the box cleared. The focus stays in the box, so the check run on leaving
    // happens only at the next Type into another box or at the click on OK.
    void Type(const QString& name, const QString& text) {
        TextBox* box = Box(name);
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // A real mouse click on cmdOK, so the focus leaves the last box exactly as it would for a
    // user.
    void ClickOk() { QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }

    // Kept by the fixture so the dialog outlives Show, and its boxes and result can still be read
    // after OK hides it.
    std::unique_ptr<SoundMapDialog> dialog;
};

TEST_F(SoundMapDialogTest, OpensWithTheRowsOfTheConfigurationFile) {
    // Section and key names are cased three ways ("display", "dis 0", "Dis 3"), row 3 holds a
    // three-character entry, and row 4 has a name but no character. The expected rows show that
    // lookup ignores case, that "xyz" is shown as "x", and that missing keys give empty boxes.
    WriteConfiguration(
        "[DataFile]\r\nFilesuu=0\r\n[display]\r\ndis 0=-\r\nFile 0=minus\r\n"
        "Dis 3=xyz\r\nFile 3=letters\r\nFile 4=alone\r\n");
    Show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("サウンドファイルの設定"));
    // Row by row: 0 is "-"/"minus", 1 and 2 are absent, 3 is "x" from "xyz", and 4 has only
    // "alone". Each list has five entries, one per row.
    const QStringList characters{"-", "", "", "x", ""};
    const QStringList names{"minus", "", "", "letters", "alone"};
    for (int r = 0; r < SoundMapDialog::kRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Box(QStringLiteral("txtDis%1").arg(r))->text(), characters[r]);
        EXPECT_EQ(Box(QStringLiteral("txtFile%1").arg(r))->text(), names[r]);
    }
    // The default button is the one that Enter in a box presses.
    EXPECT_TRUE(dialog->findChild<QPushButton*>("cmdOK")->isDefault());
}

TEST_F(SoundMapDialogTest, OpensEmptyWithoutAConfigurationFile) {
    Show();
    for (int r = 0; r < SoundMapDialog::kRows; ++r) {
        EXPECT_TRUE(Box(QStringLiteral("txtDis%1").arg(r))->text().isEmpty());
        EXPECT_TRUE(Box(QStringLiteral("txtFile%1").arg(r))->text().isEmpty());
    }
}

// The focus moves from txtDis0 to txtFile0, so txtDis0 is cut from "ab" to "a". txtFile0 keeps
// both characters because name boxes are not cut. txtDis1 still shows "cd" because nothing has
// taken the focus from it yet.
TEST_F(SoundMapDialogTest, LeavingACharacterBoxKeepsOnlyItsFirstCharacter) {
    Show();
    Type(QStringLiteral("txtDis0"), QStringLiteral("ab"));
    Type(QStringLiteral("txtFile0"), QStringLiteral("ab"));
    Type(QStringLiteral("txtDis1"), QStringLiteral("cd"));
    EXPECT_EQ(Box(QStringLiteral("txtDis0"))->text(), QStringLiteral("a"));
    EXPECT_EQ(Box(QStringLiteral("txtFile0"))->text(), QStringLiteral("ab"))
        << "sound names keep their length";
    EXPECT_EQ(Box(QStringLiteral("txtDis1"))->text(), QStringLiteral("cd"))
        << "the box still has the focus";
}

TEST_F(SoundMapDialogTest, OkWritesEveryRowAndKeepsTheRestOfTheFile) {
    WriteConfiguration(
        "[DataFile]\r\nFilesuu=1\r\nFile 0=/a.dat\r\n[Display]\r\nDis 4=x\r\nFile 4=ex\r\n");
    Show();
    Type(QStringLiteral("txtDis2"), QStringLiteral("-"));
    Type(QStringLiteral("txtFile2"), QStringLiteral("minus"));
    // Still in the box when OK is clicked: OK cuts it as leaving would.
    Type(QStringLiteral("txtDis0"), QStringLiteral("ab"));
    Type(QStringLiteral("txtFile0"), QStringLiteral("ay"));
    // Clearing row 4, which the file had filled with "x"/"ex", means both of its keys must come
    // back written empty rather than keeping their old values.
    Type(QStringLiteral("txtDis4"), QString());
    Type(QStringLiteral("txtFile4"), QString());
    ClickOk();

    // Accepting hides the dialog without destroying it, so result() can still be read.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Stored(QStringLiteral("Dis 2")), QStringLiteral("-"));
    EXPECT_EQ(Stored(QStringLiteral("File 2")), QStringLiteral("minus"));
    EXPECT_EQ(Stored(QStringLiteral("Dis 0")), QStringLiteral("a"));
    EXPECT_EQ(Stored(QStringLiteral("File 0")), QStringLiteral("ay"));
    // Each of these keys is read with the "(missing)" default, so an empty result proves OK wrote
    // every row, including the rows never touched.
    for (const char* key : {"Dis 1", "File 1", "Dis 3", "File 3", "Dis 4", "File 4"}) {
        EXPECT_EQ(Stored(QString::fromLatin1(key)), QString()) << key << " is written empty";
    }
    // The DataFile key written before the dialog opened is still there, so saving the Display rows
    // does not rewrite the other sections.
    EXPECT_EQ(ProfileDocument::Load(ConfigurationFile(state))
                  .ReadString(QStringLiteral("DataFile"), QStringLiteral("File 0"), QString(), 100),
              QStringLiteral("/a.dat"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SoundMapDialogTest, AFailedWriteSaysSoAndKeepsTheDialogWithItsRows) {
    // A folder where the file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(ConfigurationFile(state)));
    Show();
    Type(QStringLiteral("txtDis1"), QStringLiteral("+"));
    Type(QStringLiteral("txtFile1"), QStringLiteral("plus"));
    ClickOk();

    // ASSERT_EQ stops the test before shown[0] is indexed if no message appeared.
    ASSERT_EQ(messages.shown.size(), 1u);
    // The path in the message goes through QDir::toNativeSeparators, so on Windows the expected
    // text uses backslashes.
    EXPECT_EQ(messages.shown[0],
              (FakeMessageBoxes::Shown{
                  QStringLiteral("サウンドファイルの設定を保存できませんでした。\n%1\n"
                                 "ファイルではなくフォルダーです。")
                      .arg(QDir::toNativeSeparators(ConfigurationFile(state))),
                  QStringLiteral("エラー"), MessageIcon::Warning}));
    // After a failed write the dialog stays open and keeps the typed row, so nothing has to be
    // typed again.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Box(QStringLiteral("txtDis1"))->text(), QStringLiteral("+"));
    EXPECT_EQ(Box(QStringLiteral("txtFile1"))->text(), QStringLiteral("plus"));
}

TEST_F(SoundMapDialogTest, TheMenuOpensItCentredOnTheScreen) {
    // The callback receives the dialog while it is open from mnuSetting. A Manhattan distance of
    // at most 1 allows one pixel of rounding: a frame centre at (961,540) against a screen centre
    // at (960,540) passes.
    Open();
    WhileOpenFromMenu(QStringLiteral("mnuSetting"), [](QDialog& opened) {
        EXPECT_EQ(opened.objectName(), QStringLiteral("SoundMapDialog"));
        const QPoint screenCentre = opened.screen()->availableGeometry().center();
        EXPECT_LE((opened.frameGeometry().center() - screenCentre).manhattanLength(), 1);
        QTest::mouseClick(opened.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    // OK pressed with nothing typed and no file still writes every row, so "Dis 0" reads back
    // empty instead of "(missing)".
    EXPECT_EQ(Stored(QStringLiteral("Dis 0")), QString()) << "OK wrote the empty rows";
}

}  // namespace
}  // namespace zeto
