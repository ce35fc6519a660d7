// A settings window on its own program folder, with scripted dialogs and recorded messages and
// documents.
#include "EditorWindowTest.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "settings/Defaults.h"
#include "settings/SettingsFile.h"

namespace zeto::test {

namespace {

// An ASSERT failure here returns only from this helper; the caller goes on, and gtest records the
// failure. The file is closed when QFile goes out of scope.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

}  // namespace

// The order matters: the base set-up runs first, and the temporary folder must exist before any
// path is built from it.
void EditorWindowTest::SetUp() {
    QtTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    // The trailing '/' lets ProgramFile append a bare name; for example a folder "/tmp/x" gives
    // "/tmp/x/settings/" below.
    state.ProgramFolder = folder.path() + u'/';
    // Apart from the program's data, as in an installed program.
    state.SettingsFolder = ProgramFile(QStringLiteral("settings/"));
    ASSERT_TRUE(QDir().mkpath(state.SettingsFolder));
    // The default data file; its content is written with a CRLF line end.
    WriteFile(ProgramFile(QStringLiteral("zeto.txt")), "3.14159\r\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("japanese")));
    // Ten sound files, 0.wav to 9.wav, are placed in the japanese folder; each holds only the four
    // bytes "RIFF".
    for (int digit = 0; digit <= 9; ++digit) {
        WriteFile(ProgramFile(QStringLiteral("japanese/%1.wav").arg(digit)), "RIFF");
    }
    // One defaulted record stands in the state until a test replaces the records with LoadRecords.
    state.Settings.resize(1);
    SetDefaults(state, 0);
}

// Destroys the window at the end of each test, before the fixture members passed to its
// constructor are destroyed.
void EditorWindowTest::TearDown() {
    window.reset();
}

// The file is built in a separate AppState, so state.Settings stays untouched. It shares the
// program folder, so the defaults name the same files. An empty `change` writes the plain
// defaults.
QString EditorWindowTest::WriteSettings(const QString& name,
                                        const std::function<void(DisplaySetting&)>& change) {
    AppState scratch;
    scratch.ProgramFolder = state.ProgramFolder;
    scratch.Settings.resize(1);
    SetDefaults(scratch, 0);
    if (change) {
        change(scratch.Settings[0]);
    }
    const Outcome written = WriteSettingsFile(scratch.Settings[0], ProgramFile(name));
    // EXPECT rather than ASSERT: the path is still returned, so the calling test can go on after a
    // failed write.
    EXPECT_TRUE(written.Ok()) << written.Reason().toStdString();
    return ProgramFile(name);
}

// Only FilePath is set before reading; a failed read is recorded and the partly filled record is
// still returned.
DisplaySetting EditorWindowTest::ReadBack(const QString& path) {
    DisplaySetting record;
    record.FilePath = path;
    const Outcome read = ReadSettingsFile(record);
    EXPECT_TRUE(read.Ok()) << read.Reason().toStdString();
    return record;
}

// Replaces every record. Each record is appended before it is read, so it is read in its final
// place in state.Settings.
void EditorWindowTest::LoadRecords(const QStringList& paths) {
    state.Settings.clear();
    for (const QString& path : paths) {
        state.Settings.emplace_back();
        state.Settings.back().FilePath = path;
        const Outcome read = ReadSettingsFile(state.Settings.back());
        // The read's outcome is passed to the recorded message boxes before the assert, so a
        // failure's reason shows in messages.
        ShowReason(messages, read);
        ASSERT_TRUE(read.Ok());
    }
}

SettingsWindow& EditorWindowTest::Open() {
    return Open(dialogs);
}

// The window is built on the fixture's state, message boxes, shell and recorders. It is shown,
// activated and awaited until active, so focus changes and key clicks reach it.
SettingsWindow& EditorWindowTest::Open(Dialogs& with) {
    window = std::make_unique<SettingsWindow>(state, with, messages, shell, preview, testRun);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
}

void EditorWindowTest::Trigger(const QString& action) {
    // The action is found by object name anywhere under the window, whether or not its menu is
    // open.
    QAction* found = window->findChild<QAction*>(action);
    ASSERT_NE(found, nullptr) << action.toStdString();
    found->trigger();
}

// open() blocks inside the dialog's own event loop, so the zero-interval single-shot timer armed
// before it fires inside that loop and finds the dialog as the active modal widget.
void EditorWindowTest::WhileModal(const std::function<void()>& open,
                                  const std::function<void(QDialog&)>& work) {
    bool opened = false;
    // A local timer: when nothing opens, it cannot fire in a later test.
    QTimer driver;
    driver.setSingleShot(true);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A timeout with no modal widget, for example when open() ran an event loop without
        // opening a dialog, does nothing and leaves opened false.
        if (dialog == nullptr) {
            return;
        }
        opened = true;
        // The dialog must be owned by the window; this is why FontChoiceTest sets the window as
        // the real dialogs' owner.
        EXPECT_EQ(dialog->parentWidget(), window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        work(*dialog);
        // A dialog left open would keep open() blocked, so it is rejected here to let open()
        // return.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    // The timer is armed before open() is called, because open() does not return while the dialog
    // shows.
    driver.start(0);
    open();
    EXPECT_TRUE(opened) << "no modal dialog opened";
}

void EditorWindowTest::WhileOpenFromMenu(const QString& action,
                                         const std::function<void(QDialog&)>& work) {
    WhileModal([&] { Trigger(action); }, work);
}

QStringList EditorWindowTest::ListTexts() {
    QStringList texts;
    auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
    // The texts are taken in row order, so callers can compare them against an ordered list.
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

int EditorWindowTest::SelectedRow() {
    // currentRow is -1 when the list has no current item.
    return Find<QListWidget>(QStringLiteral("lstFile"))->currentRow();
}

// The click lands at the centre of the item's rectangle in viewport coordinates, so the selection
// goes through the list's own mouse handling.
void EditorWindowTest::Select(int row) {
    auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

// Select-all then Delete empties the box, so the typed text replaces it completely. The Tab moves
// the focus on, so the box's focus-leave handling runs, as it does for a user.
void EditorWindowTest::TypeAndLeave(const QString& box, const QString& text) {
    auto* edit = Find<QLineEdit>(box);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

}  // namespace zeto::test
