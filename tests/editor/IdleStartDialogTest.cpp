// The idle start dialog: filled from the configuration file; OK keeps the choice, puts the
// autostart entry in place or removes it and starts the watcher; a failure says why and leaves the
// file and the entry agreeing.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "EditorWindowTest.h"
#include "editor/IdleStartDialog.h"
#include "settings/Configuration.h"
#include "settings/IdleAutostartEntry.h"
#include "support/ScopedEnvironmentVariable.h"

namespace zeto {
namespace {

using test::FakeMessageBoxes;

// An awkward place for the program: the entry's Exec must quote it.
const QString kProgram = QStringLiteral("/home/鈴木/My \"ZETO\" $5 `x` 100%/zeto");
// A configuration file holding only its [DataFile] section, with CRLF line ends; cases append an
// [IdleStart] section after it, so the results can be compared byte for byte with the expected
// files.
const QByteArray kConfiguration = "[DataFile]\r\nFilesuu=0\r\n";

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; tests that must tell them apart check QFileInfo::exists instead.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads an expected file from the idle_start test data folder; a missing one yields empty bytes,
// so the comparison that uses it fails.
QByteArray Expected(const char* name) {
    return ReadBytes(QStringLiteral(ZETO_TEST_DATA "/idle_start/") + QString::fromUtf8(name));
}

// Uses the base fixture's state, folder, shell and message fakes; the dialog is held here so that
// each Show can replace it.
class IdleStartDialogTest : public test::EditorWindowTest {
protected:
    // ASSERT_TRUE inside a void helper only leaves the helper, not the test; opening WriteOnly
    // truncates any earlier content.
    void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }
    QString Configuration() const { return ConfigurationFile(state); }
    QString Entry() const { return IdleAutostartEntryPath(autostart); }

    // Replaces any earlier dialog, so a test can rewrite the configuration file and show a new
    // dialog that reads it afresh. It waits until the dialog is active because typed keys and Tab
    // go only to the active window.
    IdleStartDialog& Show() {
        dialog = std::make_unique<IdleStartDialog>(state, IdleWatcherPaths{kProgram, autostart},
                                                   shell, messages);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    template <typename Widget>
    Widget* Child(const QString& name) {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // pointer; a missing child is reported and null is returned.
        auto* widget = dialog->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QCheckBox* EnabledBox() { return Child<QCheckBox>(QStringLiteral("chkIdleStart")); }
    QSpinBox* WaitBox() { return Child<QSpinBox>(QStringLiteral("spnIdleWait")); }
    // The box is clicked only when its state differs, so the click always ends on the wanted
    // state. The minutes replace the whole text because of selectAll. Empty minutes leave the wait
    // alone, which unticked cases need because the spin box is then disabled.
    void Choose(bool enabled, const QString& minutes = QString()) {
        if (EnabledBox()->isChecked() != enabled) {
            QTest::mouseClick(EnabledBox(), Qt::LeftButton);
        }
        if (!minutes.isEmpty()) {
            WaitBox()->setFocus(Qt::MouseFocusReason);
            WaitBox()->selectAll();
            QTest::keyClicks(WaitBox(), minutes);
        }
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    // config/autostart under the test folder, the same place the last test reaches by pointing
    // XDG_CONFIG_HOME at folder/config.
    QString autostart = folder.filePath(QStringLiteral("config/autostart"));
    std::unique_ptr<IdleStartDialog> dialog;
};

TEST_F(IdleStartDialogTest, OpensWithTheChoiceOfTheConfigurationFile) {
    Show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("自動起動の設定"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(EnabledBox()->text(),
              QStringLiteral("コンピューターを使っていないときにスクリーンセーバーを起動する(&A)"));
    EXPECT_FALSE(EnabledBox()->isChecked()) << "off without a configuration file";
    // With no [IdleStart] section the wait defaults to 10 minutes, inside a range of 1 to 180.
    EXPECT_EQ(WaitBox()->value(), 10);
    EXPECT_EQ(WaitBox()->minimum(), 1);
    EXPECT_EQ(WaitBox()->maximum(), 180);
    EXPECT_FALSE(WaitBox()->isEnabled()) << "the wait counts only when ticked";
    QStringList labels;
    // Every label is collected, so an extra label fails the comparison as well as a missing one.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_EQ(labels, (QStringList{QStringLiteral("待ち時間(&W):"), QStringLiteral("分")}));
    // The first label found must be the wait label and its buddy the spin box, so its &W mnemonic
    // moves the focus there.
    EXPECT_EQ(dialog->findChild<QLabel*>()->buddy(), WaitBox());
    EXPECT_EQ(Child<QPushButton>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    EXPECT_TRUE(Child<QPushButton>(QStringLiteral("cmdOK"))->isDefault());
    EXPECT_EQ(Child<QPushButton>(QStringLiteral("cmdCancel"))->text(),
              QStringLiteral("キャンセル"));

    // The section and keys are in lower case here, so the dialog must read them whatever their
    // case.
    WriteFile(Configuration(), kConfiguration + "[idlestart]\r\nenabled=1\r\nWaitMinutes=25\r\n");
    Show();
    EXPECT_TRUE(EnabledBox()->isChecked());
    EXPECT_TRUE(WaitBox()->isEnabled());
    EXPECT_EQ(WaitBox()->value(), 25);
}

TEST_F(IdleStartDialogTest, TabWalksTheControlsInOrderAndEachHasAName) {
    // Ticked, so that the spin box is enabled and takes part in the Tab order.
    WriteFile(Configuration(), kConfiguration + "[IdleStart]\r\nEnabled=1\r\n");
    Show();
    EXPECT_EQ(QApplication::focusWidget(), EnabledBox()) << "the first control has the focus";
    QStringList order;
    // Five steps over four controls: the fifth must wrap back to the check box. Every control
    // reached must also expose a non-empty accessible name.
    for (int i = 0; i < 5; ++i) {
        QWidget* focused = QApplication::focusWidget();
        order << focused->objectName();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
            << focused->objectName().toStdString();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("chkIdleStart"), QStringLiteral("spnIdleWait"),
                                  QStringLiteral("cmdOK"), QStringLiteral("cmdCancel"),
                                  QStringLiteral("chkIdleStart")}));
    // The spin box's accessible name carries the unit, which on screen is a separate label.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(WaitBox())->text(QAccessible::Name),
              QStringLiteral("待ち時間（分）"));
}

TEST_F(IdleStartDialogTest, OkTickedWritesTheSectionAndTheEntryAndStartsTheWatcher) {
    WriteFile(Configuration(), kConfiguration);
    Show();
    Choose(true, QStringLiteral("25"));
    Click("cmdOK");

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    // The whole file is compared with expected files, so the layout of the written section matters
    // as well as its values.
    EXPECT_EQ(ReadBytes(Configuration()), Expected("ZETO-on.ini"));
    EXPECT_EQ(ReadBytes(Entry()), Expected("quoted.desktop"));
    // Exactly one start, of the given program with --idle.
    EXPECT_EQ(shell.started, (std::vector<QStringList>{{kProgram, QStringLiteral("--idle")}}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(IdleStartDialogTest, OkUntickedKeepsTheWaitAndRemovesTheEntry) {
    // The blank line before the section and WaitMinutes=7 let ZETO-off.ini show that unticking
    // keeps the wait and the layout.
    WriteFile(Configuration(),
              kConfiguration + "\r\n[IdleStart]\r\nEnabled=1\r\nWaitMinutes=7\r\n");
    // An entry must exist beforehand, so that unticking has one to remove.
    ASSERT_TRUE(WriteIdleAutostartEntry(autostart, kProgram).Ok());
    // A foreign file in the same folder must survive: only the program's own entry is removed.
    WriteFile(autostart + QStringLiteral("/other.desktop"), "[Desktop Entry]\n");
    Show();
    Choose(false);
    Click("cmdOK");

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(Configuration()), Expected("ZETO-off.ini"));
    EXPECT_FALSE(QFileInfo::exists(Entry()));
    EXPECT_TRUE(QFileInfo::exists(autostart + QStringLiteral("/other.desktop")));
    EXPECT_TRUE(shell.started.empty()) << "the running watcher ends itself on the file";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(IdleStartDialogTest, CancelChangesNothing) {
    WriteFile(Configuration(), kConfiguration);
    Show();
    Choose(true, QStringLiteral("30"));
    Click("cmdCancel");

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Byte for byte the same, and the autostart folder is not even created.
    EXPECT_EQ(ReadBytes(Configuration()), kConfiguration);
    EXPECT_FALSE(QFileInfo::exists(autostart));
    EXPECT_TRUE(shell.started.empty());
}

// Each failure shows its reason and keeps the dialog open with the choice; the configuration file
// and the entry still agree, and no watcher starts.
TEST_F(IdleStartDialogTest, AFailureSaysWhyAndLeavesTheFileAndTheEntryAgreeing) {
    // Messages show paths with native separators.
    const QString entryShown = QDir::toNativeSeparators(Entry());
    // enabledBefore picks the starting configuration, obstruct builds the obstacle, tick is the
    // choice made, message is the single expected warning and entryAfter says whether an entry
    // must exist at the end.
    struct Case {
        const char* what;
        bool enabledBefore;
        std::function<void()> obstruct;
        bool tick;
        QString message;
        bool entryAfter;
    };
    // Ticked with the default wait of 10, so unticked cases expect 10 to stay in the spin box.
    const QByteArray onBefore =
        kConfiguration + "\r\n[IdleStart]\r\nEnabled=1\r\nWaitMinutes=10\r\n";
    const std::vector<Case> cases{
        {"a file where the autostart folder should be", false,
         [&] {
             // A plain file at the autostart folder's path, inside an existing parent, so the
             // folder cannot be created.
             ASSERT_TRUE(QDir().mkpath(QFileInfo(autostart).path()));
             WriteFile(autostart, "x");
         },
         true,
         QStringLiteral("自動起動ファイルを作成できませんでした。\n%1\n"
                        "「%2」がフォルダーではないので、フォルダーを作れません。")
             .arg(entryShown, QDir::toNativeSeparators(autostart)),
         false},
        {"a folder where the entry should be, ticking", false,
         [&] { ASSERT_TRUE(QDir().mkpath(Entry())); }, true,
         QStringLiteral("自動起動ファイルを作成できませんでした。\n%1\n"
                        "ファイルではなくフォルダーです。")
             .arg(entryShown),
         false},
        {"a folder where the entry should be, unticking", true,
         [&] { ASSERT_TRUE(QDir().mkpath(Entry())); }, false,
         QStringLiteral("自動起動ファイルを削除できませんでした。\n%1\n"
                        "ファイルではなくフォルダーです。")
             .arg(entryShown),
         false},
        {"a configuration file that cannot be replaced, ticking", false,
         [&] {
             // The configuration file is swapped for a folder of the same name, so it cannot be
             // replaced.
             ASSERT_TRUE(QFile::remove(Configuration()));
             ASSERT_TRUE(QDir().mkpath(Configuration()));
         },
         true,
         QStringLiteral("自動起動の設定を保存できませんでした。\n%1\n"
                        "ファイルではなくフォルダーです。")
             .arg(QDir::toNativeSeparators(Configuration())),
         false},
        // The entry removed first is put back.
        {"a configuration file that cannot be replaced, unticking", true,
         [&] {
             // An entry exists, so unticking removes it before the configuration write fails; the
             // dialog must then restore it, which is why entryAfter is true.
             ASSERT_TRUE(WriteIdleAutostartEntry(autostart, kProgram).Ok());
             ASSERT_TRUE(QFile::remove(Configuration()));
             ASSERT_TRUE(QDir().mkpath(Configuration()));
         },
         false,
         QStringLiteral("自動起動の設定を保存できませんでした。\n%1\n"
                        "ファイルではなくフォルダーです。")
             .arg(QDir::toNativeSeparators(Configuration())),
         true},
    };
    // Every case starts from scratch: earlier obstacles may have left either a folder or a file at
    // the same paths, so both forms are removed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        QDir(autostart).removeRecursively();
        QFile::remove(autostart);
        QDir(Configuration()).removeRecursively();
        WriteFile(Configuration(), c.enabledBefore ? onBefore : kConfiguration);
        c.obstruct();
        // Read after the obstacle is in place, so the file is compared with what the obstacle
        // left.
        const QByteArray configurationBefore = ReadBytes(Configuration());
        Show();
        // The wait can be changed only while ticked.
        Choose(c.tick, c.tick ? QStringLiteral("45") : QString());
        Click("cmdOK");

        // Exactly one message, so the dialog does not report a failure twice.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], (FakeMessageBoxes::Shown{c.message, QStringLiteral("エラー"),
                                                              MessageIcon::Warning}));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(EnabledBox()->isChecked(), c.tick);
        // 45 when ticked, as typed; otherwise 10, from onBefore.
        EXPECT_EQ(WaitBox()->value(), c.tick ? 45 : 10);
        EXPECT_EQ(ReadBytes(Configuration()), configurationBefore);
        EXPECT_EQ(HasIdleAutostartEntry(autostart), c.entryAfter);
        EXPECT_TRUE(shell.started.empty());
    }
}

TEST_F(IdleStartDialogTest, AWatcherThatCannotStartNowIsReportedAfterTheChoiceIsKept) {
    WriteFile(Configuration(), kConfiguration);
    // The fake shell refuses to start the watcher.
    shell.startAnswer = false;
    Show();
    Choose(true, QStringLiteral("25"));
    Click("cmdOK");

    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the program and says the choice is saved; the files below and the accepted
    // result confirm that the choice was kept before the report.
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("スクリーンセーバーの自動起動を今は始められませんでした。\n%1\n"
                             "設定は保存しました。次にログインしたときから始まります。")
                  .arg(kProgram));
    EXPECT_EQ(ReadBytes(Configuration()), Expected("ZETO-on.ini"));
    EXPECT_EQ(ReadBytes(Entry()), Expected("quoted.desktop"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(IdleStartDialogTest, TheCommandAfterTheSoundMapOpensItForThisProgram) {
    const test::ScopedEnvironmentVariable configHome(
        "XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    Open();
    const QList<QAction*> bar = window->menuBar()->actions();
    // The idle start command must come directly after mnuSetting on the menu bar.
    const auto soundMap = std::find_if(bar.begin(), bar.end(), [](QAction* action) {
        return action->objectName() == QStringLiteral("mnuSetting");
    });
    ASSERT_NE(soundMap, bar.end());
    ASSERT_NE(soundMap + 1, bar.end());
    EXPECT_EQ((*(soundMap + 1))->objectName(), QStringLiteral("mnuIdleStart"));
    EXPECT_EQ((*(soundMap + 1))->text(), QStringLiteral("自動起動の設定(&I)..."));
    // A null menu means a plain command, not a submenu.
    EXPECT_EQ((*(soundMap + 1))->menu(), nullptr) << "a command of the menu bar";

    WhileOpenFromMenu(QStringLiteral("mnuIdleStart"), [](QDialog& opened) {
        EXPECT_EQ(opened.objectName(), QStringLiteral("IdleStartDialog"));
        EXPECT_TRUE(opened.isModal());
        // With no [IdleStart] section the box starts unticked, so one click ticks it.
        QTest::mouseClick(opened.findChild<QCheckBox*>(QStringLiteral("chkIdleStart")),
                          Qt::LeftButton);
        QTest::mouseClick(opened.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });

    // The window passes the running executable as the program, so both the entry and the start use
    // its path.
    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(ReadBytes(Entry()), IdleAutostartEntry(program));
    EXPECT_EQ(shell.started, (std::vector<QStringList>{{program, QStringLiteral("--idle")}}));
}

}  // namespace
}  // namespace zeto
