// The edit menu: cut, copy and paste on the focused control, from the menu or by shortcut.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "EditorWindowTest.h"

namespace zeto {
namespace {

// The three edit commands a case can run; each maps to a menu action name through ActionOf and to
// a Ctrl key through KeyOf.
enum class Command { Cut, Copy, Paste };
// Menu triggers the window's QAction whatever has the focus; Shortcut sends Ctrl plus the
// command's letter to the focused widget itself.
enum class Way { Menu, Shortcut };

// Gives the object name that Trigger looks up in the window; the empty string after the switch is
// reached only for a value outside the enum.
QString ActionOf(Command command) {
    switch (command) {
        case Command::Cut:
            return QStringLiteral("mnuCut");
        case Command::Copy:
            return QStringLiteral("mnuCopy");
        case Command::Paste:
            return QStringLiteral("mnuPaste");
    }
    return QString();
}

// Gives the letter sent with Ctrl for the Shortcut way; Key_unknown after the switch is reached
// only for a value outside the enum.
Qt::Key KeyOf(Command command) {
    switch (command) {
        case Command::Cut:
            return Qt::Key_X;
        case Command::Copy:
            return Qt::Key_C;
        case Command::Paste:
            return Qt::Key_V;
    }
    return Qt::Key_unknown;
}

// One row of the table: how the box's selection is set, what the clipboard holds first, and the
// box text and clipboard text the command must leave.
struct EditCase {
    const char* name;
    Command command;
    Way way;
    int selectionStart;  // -1: nothing selected, the cursor at the end
    // Read only when selectionStart is 0 or more; rows with -1 pass 0 here.
    int selectionLength;
    // Set as the clipboard text before the command runs, so clipboardAfter shows whether the
    // command replaced, cleared or kept it.
    const char* clipboardBefore;
    const char* textAfter;
    const char* clipboardAfter;
};

// Lets gtest print a failing parameter as its case name rather than as raw struct bytes.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

// A record read from its file, so it starts without changes; its display interval is 300.
class EditMenuWindowTest : public test::EditorWindowTest {
protected:
    // Loads a.dat as the only record, so Record(0) and list row 0 refer to it, and then opens the
    // window over it.
    void OpenSavedRecord() {
        LoadRecords({WriteSettings(QStringLiteral("a.dat"),
                                   [](DisplaySetting& record) { record.Wait = 300; })});
        Open();
    }
};

class EditMenuTest : public EditMenuWindowTest, public ::testing::WithParamInterface<EditCase> {
protected:
    // Sends the command through one of the two paths, so each row checks the menu route or the
    // shortcut route on its own.
    void Run(QWidget* focused, Command command, Way way) {
        if (way == Way::Menu) {
            Trigger(ActionOf(command));
        } else {
            QTest::keyClick(focused, KeyOf(command), Qt::ControlModifier);
        }
    }
    // The clipboard is shared by the whole test process, which is why every case sets its text
    // before it acts.
    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }
};

TEST_P(EditMenuTest, ActsOnTheFocusedTextBox) {
    const EditCase& c = GetParam();
    OpenSavedRecord();
    auto* box = Find<QLineEdit>(QStringLiteral("txtWait"));
    // The selection offsets in the table count characters of "300", so the test stops if the box
    // starts with any other text.
    ASSERT_EQ(box->text(), QStringLiteral("300"));
    // The focus is set before the selection, so focus-in handling cannot replace the selection
    // made next.
    box->setFocus(Qt::MouseFocusReason);
    // A -1 start clears any selection and puts the cursor after the last character; for example
    // PasteAtCursor inserts "7" after "300", giving "3007".
    if (c.selectionStart < 0) {
        box->deselect();
        box->end(false);
    } else {
        // For example start 1 and length 2 select "00", so PasteOverSelected replaces them with
        // "45" and gives "3" + "45" = "345".
        box->setSelection(c.selectionStart, c.selectionLength);
    }
    Clipboard()->setText(QString::fromUtf8(c.clipboardBefore));

    Run(box, c.command, c.way);

    EXPECT_EQ(box->text().toStdString(), c.textAfter);
    EXPECT_EQ(Clipboard()->text().toStdString(), c.clipboardAfter);
    // Whether the record counts as changed follows from the text alone: CutSelected leaves "0" and
    // must mark it, while CopySelected leaves "300" and must not.
    const bool changed = box->text() != QStringLiteral("300");
    EXPECT_EQ(Record(0).Modified, changed) << "only a changed text marks the record";
    EXPECT_EQ(ListTexts().at(0), changed ? QStringLiteral("a.dat(更新)") : QStringLiteral("a.dat"));
}

// The rows expect Cut and Copy from the menu with nothing selected to clear the clipboard from
// "old" to "", and CtrlV over the whole "300" to leave "12".
INSTANTIATE_TEST_SUITE_P(
    Cases, EditMenuTest,
    ::testing::Values(
        EditCase{"CutSelected", Command::Cut, Way::Menu, 0, 2, "old", "0", "30"},
        EditCase{"CopySelected", Command::Copy, Way::Menu, 0, 2, "old", "300", "30"},
        EditCase{"PasteOverSelected", Command::Paste, Way::Menu, 1, 2, "45", "345", "45"},
        EditCase{"PasteAtCursor", Command::Paste, Way::Menu, -1, 0, "7", "3007", "7"},
        EditCase{"PasteNothingOverNothing", Command::Paste, Way::Menu, -1, 0, "", "300", ""},
        EditCase{"CutNothingSelected", Command::Cut, Way::Menu, -1, 0, "old", "300", ""},
        EditCase{"CopyNothingSelected", Command::Copy, Way::Menu, -1, 0, "old", "300", ""},
        // The box would take these keys for its own commands, which keep the clipboard.
        EditCase{"CtrlXNothingSelected", Command::Cut, Way::Shortcut, -1, 0, "old", "300", ""},
        EditCase{"CtrlCNothingSelected", Command::Copy, Way::Shortcut, -1, 0, "old", "300", ""},
        EditCase{"CtrlXSelected", Command::Cut, Way::Shortcut, 1, 2, "old", "3", "00"},
        EditCase{"CtrlV", Command::Paste, Way::Shortcut, 0, 3, "12", "12", "12"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// A list case needs only the command and the clipboard it leaves, because the list has no text the
// command could change.
struct ListCase {
    const char* name;
    Command command;
    const char* clipboardAfter;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class EditMenuOnTheListTest : public EditMenuWindowTest,
                              public ::testing::WithParamInterface<ListCase> {};

// The list has no text selection: its steps are skipped, the clipboard is still cleared first.
TEST_P(EditMenuOnTheListTest, LeavesTheListAlone) {
    OpenSavedRecord();
    Find<QListWidget>(QStringLiteral("lstFile"))->setFocus(Qt::MouseFocusReason);
    // "zzz" is set first, so a command that clears the clipboard shows up as "", while one that
    // keeps it leaves "zzz".
    QGuiApplication::clipboard()->setText(QStringLiteral("zzz"));
    // The command is always sent through the menu here; the focused list is never sent a key.
    Trigger(ActionOf(GetParam().command));
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("a.dat")});
    EXPECT_FALSE(Record(0).Modified);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), GetParam().clipboardAfter);
    // The command must also show no message box when it has no text to act on.
    EXPECT_TRUE(messages.shown.empty());
}

// Only Paste keeps "zzz"; the Cut and Copy rows expect the clipboard to be emptied.
INSTANTIATE_TEST_SUITE_P(Commands, EditMenuOnTheListTest,
                         ::testing::Values(ListCase{"Cut", Command::Cut, ""},
                                           ListCase{"Copy", Command::Copy, ""},
                                           ListCase{"Paste", Command::Paste, "zzz"}),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace zeto
