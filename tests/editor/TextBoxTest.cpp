// The text box's focus-leave event: only for moves within the window.
#include "editor/TextBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <ostream>

#include "support/QtTestApp.h"

namespace zeto {
namespace {

struct ReasonCase {
    Qt::FocusReason reason;
    bool checked;
};

void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << "reason " << int(c.reason);
}

class TextBoxTest : public test::QtTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(TextBoxTest, RunsTheCheckOnlyWhenTheFocusMovesWithinTheWindow) {
    TextBox box;
    QSignalSpy left(&box, &TextBox::FocusLeft);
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

}  // namespace
}  // namespace zeto
