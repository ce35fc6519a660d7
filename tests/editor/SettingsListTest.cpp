// The settings window's list: the modified mark, the file commands, saving and closing.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <tuple>

#include "EditorWindowTest.h"
#include "platform/Profile.h"
#include "settings/Configuration.h"
#include "settings/Defaults.h"
#include "settings/WindowPlace.h"

namespace zeto {
namespace {

using test::FakeMessageBoxes;

// Fixture that adds helpers to read back the configuration list, double-click list rows and read
// raw file bytes.
class SettingsListTest : public test::EditorWindowTest {
protected:
    // Reads a key from the DataFile section of the configuration file; the "(missing)" default
    // tells an absent key apart from an empty value.
    QString Listed(const QString& key) {
        return ProfileDocument::Load(ConfigurationFile(state))
            .ReadString(QStringLiteral("DataFile"), key, QStringLiteral("(missing)"), 100);
    }
    void DoubleClick(int row) {
        auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
        // Mouse events go to the viewport, so the row's centre is taken in viewport coordinates.
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        // A double-click is a click followed by the double-click event.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    QByteArray Content(const QString& path) {
        QFile file(path);
        // EXPECT rather than ASSERT: a failed open reports the path and returns empty data, so the
        // byte checks fail too.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
};

TEST_F(SettingsListTest, OpensFixedSizeWithTheRecordsAndTheOrderRead) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat")), WriteSettings(QStringLiteral("b.dat"))});
    // RandomOrder is set before Open so that the order option reads it.
    state.RandomOrder = true;
    Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("設定"));
    // Equal minimum and maximum sizes make the window fixed in size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}));
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(state.EditIndex, 0);
    // RandomOrder true checks optRandom1; the reset test shows optRandom0 for the order read at
    // start-up.
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optRandom1"))->isChecked());
    EXPECT_FALSE(Record(0).Modified) << "loading the controls leaves the record as it was";
}

TEST_F(SettingsListTest, TheFileMenuHasEveryItemWithItsAccessKeyShortcutAndSeparators) {
    Open();
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル(&F)"));
    QStringList items;
    for (QAction* item : menus[0]->menu()->actions()) {
        // Separators become "-" and items become text, a space and the shortcut, so items without
        // a shortcut keep a trailing space.
        items << (item->isSeparator() ? QStringLiteral("-")
                                      : item->text() + u' ' + item->shortcut().toString());
    }
    EXPECT_EQ(items, (QStringList{
                         QStringLiteral("一覧を初期化(&N) Ctrl+N"),
                         QStringLiteral("-"),
                         QStringLiteral("初期設定ファイルを追加(&F) "),
                         QStringLiteral("設定ファイルを追加(&O)... Ctrl+O"),
                         QStringLiteral("選択ファイルを削除(&D) "),
                         QStringLiteral("-"),
                         QStringLiteral("選択ファイルを保存(&S) Ctrl+S"),
                         QStringLiteral("すべて保存(&A) Ctrl+A"),
                         QStringLiteral("-"),
                         QStringLiteral("スクリーンセーバーの表示(&D) Ctrl+D"),
                         QStringLiteral("-"),
                         QStringLiteral("ZETOの終了(&X) "),
                     }));

    // The list's pop-up is a separate named menu with its own three items.
    auto* popup = Find<QMenu>(QStringLiteral("mnuListBox"));
    EXPECT_EQ(popup->title(), QStringLiteral("リストボックス(&L)"));
    QStringList popupItems;
    for (QAction* item : popup->actions()) {
        popupItems << item->text();
    }
    EXPECT_EQ(popupItems, (QStringList{QStringLiteral("ファイルを追加(&A)"),
                                       QStringLiteral("ファイルを保存(&S)"),
                                       QStringLiteral("ファイルを削除(&D)")}));
}

TEST_F(SettingsListTest, TheMenuKeyAndShiftF10OpenThePopUpOnTheList) {
    Open();
    auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
    // The Menu key comes from the X platform as this event.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, list->rect().center(),
                              list->mapToGlobal(list->rect().center()));
    // what is done | opens the pop-up
    for (const auto& [done, press, opens] : {
             // Each tuple holds a label, the action that presses the key, and whether the list
             // pop-up should open.
             std::tuple{"Menu",
                        std::function<void()>([&] { QApplication::sendEvent(list, &menuKey); }),
                        true},
             // Through the window system, as a real key comes.
             std::tuple{"Shift+F10", std::function<void()>([&] {
                            // The key is sent to the window handle so that it travels the
                            // window-system path, as a real key press does.
                            QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
                        }),
                        true},
             std::tuple{"F10", std::function<void()>([&] {
                            // Plain F10 must not open the list pop-up.
                            QTest::keyClick(window->windowHandle(), Qt::Key_F10);
                        }),
                        false},
         }) {
        // Each round activates the window again and waits for it, because the keys go through the
        // window handle and an earlier pop-up may have taken activation.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        list->setFocus();
        press();
        // activePopupWidget returns the open pop-up, or null when none is open.
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup != nullptr && popup->objectName() == QStringLiteral("mnuListBox"), opens)
            << done;
        // Closing the pop-up lets the next round start with no pop-up open.
        if (popup != nullptr) {
            popup->close();
        }
    }
}

TEST_F(SettingsListTest, TheWindowOpensWhereItWasClosedWhileAScreenHoldsIt) {
    Open();
    const QPoint place(37, 41);
    window->move(place);
    // Closing writes the window's position into the configuration file.
    window->close();
    EXPECT_EQ(ReadWindowPlace(ConfigurationFile(state)), place);
    // Destroying the window makes the next Open build a new one that reads the stored place.
    window.reset();
    Open();
    EXPECT_EQ(window->pos(), place);

    // The screen here is 800 by 600.
    for (const QPoint away : {QPoint(5000, 40), QPoint(-1000, 40), QPoint(40, 590)}) {
        // Each stored place is past the right edge, past the left edge, or 10 pixels above the
        // bottom, and the window must be brought back so that its top-left corner lies on the
        // available area.
        window.reset();
        // The place is written straight into the configuration file before Open reads it.
        ASSERT_TRUE(WriteWindowPlace(ConfigurationFile(state), away).Ok());
        Open();
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry().topLeft()))
            << away.x() << ',' << away.y();
    }
}

TEST_F(SettingsListTest, SelectingARecordShowsItsMarkAsItWas) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat")),
                 WriteSettings(QStringLiteral("b.dat"), [](DisplaySetting& record) {
                     record.Wait = 50;
                     record.PlaySound = false;
                     record.RandomFlags.fill(false);
                 })});
    Open();
    // Editing record 0 through the box marks only its list text.
    TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("20"));
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat(更新)"), QStringLiteral("b.dat")}));

    // Showing b displays its 50 and leaves a's mark in place.
    Select(1);
    EXPECT_EQ(state.EditIndex, 1);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtWait"))->text(), QStringLiteral("50"));
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat(更新)"), QStringLiteral("b.dat")}));
    EXPECT_FALSE(Record(1).Modified);

    // Going back to a shows the 20 stored in the record, and its mark stays.
    Select(0);
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat(更新)"), QStringLiteral("b.dat")}));
    EXPECT_TRUE(Record(0).Modified);
    EXPECT_EQ(Record(0).Wait, 20);
}

// Loading a record into the controls is not editing it: whatever values set the controls, no
// list text takes the mark on the way, not even for a moment; an edit still marks the record.
TEST_F(SettingsListTest, ShowingRecordsNeverMarksThemButAnEditDoes) {
    // Every field set here is bound to a control and differs from the defaults, so each switch
    // changes the state of many controls.
    const auto unlike = [](DisplaySetting& record) {
        record.Wait = 50;
        record.PlaySound = false;
        record.RandomFlags = {true, false, true, false, false, true};
        record.Mode = DisplayMode::Grid;
        record.ColorType = ColorRule::VerticalGradient;
        record.EraseOn = false;
    };
    LoadRecords(
        {WriteSettings(QStringLiteral("a.dat")), WriteSettings(QStringLiteral("b.dat"), unlike)});
    // c.dat is queued for the add-file dialog and differs from both others in its flags and colour
    // rule.
    dialogs.openAnswers = {WriteSettings(QStringLiteral("c.dat"), [](DisplaySetting& record) {
        record.RandomFlags.fill(false);
        record.ColorType = ColorRule::DiagonalGradient;
    })};
    Open();
    auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
    QStringList marked;
    // itemChanged fires on every change to the text, so even a mark that is added and then removed
    // is caught.
    QObject::connect(list, &QListWidget::itemChanged, list, [&marked](QListWidgetItem* item) {
        if (item->text().endsWith(QStringLiteral("(更新)"))) {
            marked << item->text();
        }
    });

    Select(1);
    Select(0);
    // cmdAddFile adds c.dat through the queued answer without selecting it.
    Find<QPushButton>(QStringLiteral("cmdAddFile"))->click();
    Select(2);
    Select(1);
    EXPECT_EQ(marked, QStringList());
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat"),
                                        QStringLiteral("c.dat")}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Record(i).Modified) << i;
    }
    // Record 1 was shown last, so its Wait is in the box.
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtWait"))->text(), QStringLiteral("50"));

    // b loaded EraseOn false, so the box was unchecked; this click is a real edit and must mark b
    // alone.
    Find<QCheckBox>(QStringLiteral("chkOff"))->click();
    EXPECT_EQ(marked, QStringList{QStringLiteral("b.dat(更新)")});
    EXPECT_TRUE(Record(1).Modified);
    EXPECT_TRUE(Record(1).EraseOn);
}

TEST_F(SettingsListTest, AddsASettingsFileButNotAFileOfAnotherKindNorOneListed) {
    const QString first = WriteSettings(QStringLiteral("a.dat"));
    LoadRecords({first});
    QFile other(ProgramFile(QStringLiteral("other.dat")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The content lacks the header line that settings files start with, as the first-save test
    // shows.
    other.write("NOT ZETO\r\n");
    other.close();
    // The answers are used in order: the wrong-kind file first, then b.dat.
    dialogs.openAnswers = {other.fileName(), WriteSettings(QStringLiteral("b.dat"))};
    Open();

    Find<QPushButton>(QStringLiteral("cmdAddFile"))->click();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0],
              (FileDialogRequest{QStringLiteral("開く"), state.SettingsFolder, QString(),
                                 QStringLiteral("ZETO設定ファイル(*.dat)|*.dat")}));
    EXPECT_EQ(
        messages.shown,
        (std::vector<FakeMessageBoxes::Shown>{
            {QStringLiteral("このファイルはスクリーンセーバーZETOの設定ファイルではありません。"),
             QStringLiteral("エラー"), MessageIcon::Warning}}));
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat")});
    EXPECT_EQ(state.Settings.size(), 1u);

    // mnuOpen takes the second answer and adds b.dat as an unmarked record.
    Trigger(QStringLiteral("mnuOpen"));
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}));
    EXPECT_EQ(SelectedRow(), 0) << "adding does not change the selection";
    EXPECT_FALSE(Record(1).Modified);

    messages.shown.clear();
    // Offering a path that is already listed shows the duplicate notice, and the list keeps two
    // records.
    dialogs.openAnswers = {first};
    Trigger(QStringLiteral("mnuListAdd"));
    EXPECT_EQ(messages.shown, (std::vector<FakeMessageBoxes::Shown>{
                                  {QStringLiteral("そのファイルはすでに一覧内に存在します。"),
                                   QStringLiteral("重複"), MessageIcon::Information}}));
    EXPECT_EQ(state.Settings.size(), 2u);

    // No answer is left, so the dialog is cancelled. dialogs.opened counts every request,
    // including the refused and duplicate ones.
    Trigger(QStringLiteral("mnuListAdd"));
    EXPECT_EQ(dialogs.opened.size(), 4u) << "a cancel adds nothing";
    EXPECT_EQ(state.Settings.size(), 2u);
}

TEST_F(SettingsListTest, DeletingTheOnlyRecordLeavesOneDefaultRecord) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat"))});
    Open();
    // Deleting the last remaining record puts a default record in its place rather than leaving an
    // empty list.
    Trigger(QStringLiteral("mnuDelete"));
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("初期設定")});
    ASSERT_EQ(state.Settings.size(), 1u);
    // The replacement has no path and is marked modified, so a save will ask for a name.
    EXPECT_TRUE(Record(0).FilePath.isEmpty());
    EXPECT_TRUE(Record(0).Modified);
}

// The record now at the deleted place, or the new last one, is selected and shown, so no
// command works past the end of the list.
TEST_F(SettingsListTest, AfterADeletionTheRecordInItsPlaceIsSelectedAndShown) {
    // Each record gets a distinct Wait, so the box shows which record is on display.
    LoadRecords({WriteSettings(QStringLiteral("a.dat"), [](auto& r) { r.Wait = 1; }),
                 WriteSettings(QStringLiteral("b.dat"), [](auto& r) { r.Wait = 2; }),
                 WriteSettings(QStringLiteral("c.dat"), [](auto& r) { r.Wait = 3; })});
    Open();
    // Deleting the last row selects the new last row, b.
    Select(2);
    Trigger(QStringLiteral("mnuListDelete"));
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}));
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(state.EditIndex, 1);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtWait"))->text(), QStringLiteral("2"));

    // Deleting row 0 selects row 0 again, which is now b, still unmarked.
    Select(0);
    Trigger(QStringLiteral("mnuDelete"));
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("b.dat")});
    EXPECT_EQ(state.EditIndex, 0);
    EXPECT_EQ(Record(0).FilePath, ProgramFile(QStringLiteral("b.dat")));
    EXPECT_FALSE(Record(0).Modified);
}

TEST_F(SettingsListTest, ResetLeavesOneDefaultRecordAndTheOrderReadAtStartUp) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat")), WriteSettings(QStringLiteral("b.dat"))});
    Open();
    // The order option is changed in the window before the reset.
    Find<QRadioButton>(QStringLiteral("optRandom1"))->click();
    // Ctrl+N resets the list to one default record.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("初期設定")});
    EXPECT_EQ(state.Settings.size(), 1u);
    EXPECT_EQ(state.EditIndex, 0);
    // The option returns to the order read at start-up, which is false here, and not to the value
    // last chosen.
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optRandom0"))->isChecked());
}

TEST_F(SettingsListTest, ADefaultRecordIsAddedUnmarkedAndAsksForANameOnItsFirstSave) {
    LoadRecords({WriteSettings(QStringLiteral("a.dat"))});
    const QString chosen = ProgramFile(QStringLiteral("new"));
    dialogs.saveAnswers = {chosen};
    Open();
    // Adding does not move the selection, and the new record's text carries no mark.
    Trigger(QStringLiteral("mnuAddDefault"));
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat"), QStringLiteral("初期設定")}));
    EXPECT_EQ(SelectedRow(), 0);
    Select(1);
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat"), QStringLiteral("初期設定")}));
    // A default record counts as modified even though its text is unmarked, so a save will write
    // it.
    EXPECT_TRUE(Record(1).Modified);

    // Ctrl+S saves the selected record, and because it has no path it opens the save dialog first.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0],
              (FileDialogRequest{QStringLiteral("保存"), state.SettingsFolder, QString(),
                                 QStringLiteral("ZETO設定ファイル(*.dat)|*.dat")}));
    EXPECT_EQ(Record(1).FilePath, chosen) << "no extension is added";
    EXPECT_FALSE(Record(1).Modified);
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("a.dat"), QStringLiteral("new")}));
    // The written file begins with the header line that the add-file check looks for.
    EXPECT_TRUE(Content(chosen).startsWith("ZETO\r\n"));
    // Configuration keys count from 0, so the second record is listed as File 1.
    EXPECT_EQ(Listed(QStringLiteral("File 1")), chosen);
}

TEST_F(SettingsListTest, SaveAllAsksForEachNewNameAndListsACancelledOneEmpty) {
    // Both records lack a path, so save all asks for a name twice.
    state.Settings.resize(2);
    SetDefaults(state, 1);
    const QString chosen = ProgramFile(QStringLiteral("first.dat"));
    // The empty second answer acts as a cancel.
    dialogs.saveAnswers = {chosen, QString()};
    Open();
    Trigger(QStringLiteral("mnuSaveAll"));
    EXPECT_EQ(dialogs.saved.size(), 2u);
    EXPECT_EQ(Record(0).FilePath, chosen);
    EXPECT_FALSE(Record(0).Modified);
    EXPECT_TRUE(Record(1).FilePath.isEmpty());
    EXPECT_TRUE(Record(1).Modified);
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("first.dat"), QStringLiteral("初期設定")}));
    // Filesuu holds the record count, and the cancelled record is listed with an empty value.
    EXPECT_EQ(Listed(QStringLiteral("Filesuu")), QStringLiteral("2"));
    EXPECT_EQ(Listed(QStringLiteral("File 0")), chosen);
    EXPECT_EQ(Listed(QStringLiteral("File 1")), QString());
    EXPECT_EQ(state.EditIndex, 0);
}

TEST_F(SettingsListTest, ARecordWithoutChangesIsNotRewritten) {
    const QString path = WriteSettings(QStringLiteral("a.dat"));
    LoadRecords({path});
    Open();
    // Changed behind the program's back: a rewrite would replace this.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("untouched");
    file.close();
    // Save, save all and a double-click must all skip a record that has no edits.
    Trigger(QStringLiteral("mnuSave"));
    Trigger(QStringLiteral("mnuSaveAll"));
    DoubleClick(0);
    EXPECT_TRUE(Content(path).endsWith("untouched"));
    EXPECT_TRUE(dialogs.saved.empty());
    EXPECT_EQ(Listed(QStringLiteral("File 0")), path);
}

TEST_F(SettingsListTest, DoubleClickingTheListSavesTheSelectedRecord) {
    const QString path = WriteSettings(QStringLiteral("a.dat"));
    LoadRecords({path});
    Open();
    TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("75"));
    // A double-click saves the selected record and clears its mark.
    DoubleClick(0);
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat")});
    EXPECT_FALSE(Record(0).Modified);
    EXPECT_EQ(ReadBack(path).Wait, 75);
}

// A write that fails says why and leaves the record unsaved and marked; a name just chosen for
// a new record is dropped again, so the next save asks once more.
TEST_F(SettingsListTest, AFailedSaveIsReportedAndKeepsTheRecordMarked) {
    // The folder is removed after loading so that writing a.dat fails.
    QDir(folder.path()).mkdir(QStringLiteral("gone"));
    const QString path = WriteSettings(QStringLiteral("gone/a.dat"));
    LoadRecords({path});
    // The second record has no path, and its queued name points into a folder that does not exist.
    state.Settings.emplace_back();
    SetDefaults(state, 1);
    dialogs.saveAnswers = {ProgramFile(QStringLiteral("missing/b.dat"))};
    Open();
    TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("75"));
    ASSERT_TRUE(QDir(ProgramFile(QStringLiteral("gone"))).removeRecursively());

    Trigger(QStringLiteral("mnuSaveAll"));
    // Each of the two failing records produces its own warning.
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto& shown : messages.shown) {
        EXPECT_EQ(shown.title, QStringLiteral("エラー"));
        EXPECT_EQ(shown.icon, MessageIcon::Warning);
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("設定ファイルを保存できませんでした。")))
            << shown.text.toStdString();
    }
    // The first warning names the path that could not be written.
    EXPECT_TRUE(messages.shown[0].text.contains(path));
    EXPECT_EQ(ListTexts(),
              (QStringList{QStringLiteral("a.dat(更新)"), QStringLiteral("初期設定")}));
    EXPECT_TRUE(Record(0).Modified);
    EXPECT_EQ(Record(0).FilePath, path);
    EXPECT_TRUE(Record(1).Modified);
    // The name chosen for the new record is dropped, so its path is empty again.
    EXPECT_TRUE(Record(1).FilePath.isEmpty());
}

TEST_F(SettingsListTest, ClosingWritesTheListAndTheOrderOptionWithoutSavingRecords) {
    const QString path = WriteSettings(QStringLiteral("a.dat"));
    LoadRecords({path});
    Open();
    TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("75"));
    Find<QRadioButton>(QStringLiteral("optRandom1"))->click();
    // QSignalSpy counts the window's Closed emissions.
    QSignalSpy closed(window.get(), &SettingsWindow::Closed);
    Trigger(QStringLiteral("mnuExit"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    // A plain exit does not ask for the screen saver.
    EXPECT_FALSE(window->ScreenSaverRequested());
    EXPECT_EQ(Listed(QStringLiteral("File 0")), path);
    // The order option is written under Random/DisRand as 1, from optRandom1.
    EXPECT_EQ(ProfileDocument::Load(ConfigurationFile(state))
                  .ReadInt(QStringLiteral("Random"), QStringLiteral("DisRand"), -1),
              1);
    EXPECT_FALSE(state.RandomOrder) << "the order takes effect at the next start";
    // The file still holds the Wait it was written with, not the 75 that was typed.
    EXPECT_EQ(ReadBack(path).Wait, 0) << "closing does not save records";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsListTest, AConfigurationThatCannotBeWrittenIsReported) {
    Open();
    // ConfigurationFile follows SettingsFolder, so pointing it at a folder that does not exist
    // makes the close-time write fail.
    state.SettingsFolder = ProgramFile(QStringLiteral("missing/"));
    window->close();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the file and then the folder that was not found, without its trailing
    // separator.
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("設定ファイルの一覧を保存できませんでした。\n%1\n"
                             "フォルダー「%2」が見つかりません。")
                  .arg(ConfigurationFile(state), ProgramFile(QStringLiteral("missing"))));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
}

TEST_F(SettingsListTest, ShowingTheScreenSaverSavesAllThenClosesAndAsksForIt) {
    const QString chosen = ProgramFile(QStringLiteral("shown.dat"));
    // Without LoadRecords, the one save answer and File 0 show that the list holds a single record
    // without a path.
    dialogs.saveAnswers = {chosen};
    Open();
    QSignalSpy closed(window.get(), &SettingsWindow::Closed);
    // Ctrl+D saves all records, closes the window and sets ScreenSaverRequested.
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(window->ScreenSaverRequested());
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(Listed(QStringLiteral("File 0")), chosen);
}

}  // namespace
}  // namespace zeto
