// The text box's check: when the focus moves within the window, and once for a text changed
// before a menu took the focus.
#include "editor/TextBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <ostream>

#include "support/QtTestApp.h"

namespace zeto {
namespace {

// One focus-out reason, and whether CheckDue should fire for it.
struct ReasonCase {
    Qt::FocusReason reason;
    bool checked;
};

// Qt::FocusReason has no printer here, so the case is shown as its integer value.
void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << "reason " << int(c.reason);
}

class TextBoxTest : public test::QtTest, public ::testing::WithParamInterface<ReasonCase> {};

// Sends a FocusOut event straight to a box that is never shown and never changed, then counts
// CheckDue. Moves by mouse, Tab, Backtab, shortcut or another reason fire once, even for unchanged
// text. Window activation, popups and the menu bar fire nothing.
TEST_P(TextBoxTest, RunsTheCheckOnlyWhenTheFocusMovesWithinTheWindow) {
    TextBox box;
    QSignalSpy left(&box, &TextBox::CheckDue);
    QFocusEvent event(QEvent::FocusOut, GetParam().reason);
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(left.count(), GetParam().checked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reasons, TextBoxTest,
                         ::testing::Values(ReasonCase{Qt::MouseFocusReason, true},
                                           ReasonCase{Qt::TabFocusReason, true},
                                           ReasonCase{Qt::BacktabFocusReason, true},
                                           ReasonCase{Qt::ShortcutFocusReason, true},
                                           ReasonCase{Qt::OtherFocusReason, true},
                                           ReasonCase{Qt::ActiveWindowFocusReason, false},
                                           ReasonCase{Qt::PopupFocusReason, false},
                                           ReasonCase{Qt::MenuBarFocusReason, false}));

// What is done to the box before the menu bar takes the focus: typing, a ShowChecked call, or
// nothing.
enum class Change { Typed, ShownChecked, None };

struct OwedCase {
    const char* name;
    Change change;
    // When true, the box gets the focus back with MenuBarFocusReason before leaving by mouse.
    bool backToTheBox;  // the focus comes back to the box before another control gets it
    int checks;         // once the other control has the focus
};

void PrintTo(const OwedCase& c, std::ostream* out) {
    *out << c.name;
}

class OwedCheckTest : public test::QtTest, public ::testing::WithParamInterface<OwedCase> {};

// The menu bar takes the focus as Alt gives it; then another control gets it.
TEST_P(OwedCheckTest, AChangedTextLeftForTheMenuBarIsCheckedWhenAControlGetsTheFocus) {
    const OwedCase& c = GetParam();
    // The window is shown and waited for until active, because setFocus moves the real focus, and
    // sends focus events, only in an active window.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("ファイル(&F)"));
    auto* box = new TextBox(QStringLiteral("40"));
    auto* other = new QLineEdit;
    layout->setMenuBar(bar);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::MouseFocusReason);
    // Typing "5" appends to "40" and changes the text. ShowChecked("12") also changes it, yet, as
    // the cases expect, leaves no check owed.
    if (c.change == Change::Typed) {
        QTest::keyClicks(box, QStringLiteral("5"));
    } else if (c.change == Change::ShownChecked) {
        box->ShowChecked(QStringLiteral("12"));
    }
    // The spy starts after the change, so it counts only the checks caused by the focus moves
    // below.
    QSignalSpy checks(box, &TextBox::CheckDue);

    bar->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(checks.count(), 0) << "the menu bar does not count";
    // Coming back to the box and then leaving by mouse still gives one check, not two, and not
    // zero.
    if (c.backToTheBox) {
        box->setFocus(Qt::MenuBarFocusReason);
    }
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(checks.count(), c.checks);
}

// Only typed text produces a check once the other line edit has the focus: 1 for Typed and
// TypedAndBackInTheBox, 0 for ShownChecked and Unchanged.
INSTANTIATE_TEST_SUITE_P(
    Changes, OwedCheckTest,
    ::testing::Values(OwedCase{"Typed", Change::Typed, false, 1},
                      OwedCase{"ShownChecked", Change::ShownChecked, false, 0},
                      OwedCase{"Unchanged", Change::None, false, 0},
                      OwedCase{"TypedAndBackInTheBox", Change::Typed, true, 1}),
    [](const ::testing::TestParamInfo<OwedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zeto
