// Tab walks the settings window as it is laid out, one stop per option group.
#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <ostream>

#include "EditorWindowTest.h"

namespace zeto {
namespace {

// One layout to tab through: the record's display mode and colour rule, the program's random-order
// flag, and the object names expected in focus order.
struct TabCase {
    const char* name;
    // true gives DisplayMode::OneByOne and false gives Grid. This decides whether the stop is
    // optWord0 or optWord1.
    bool oneByOne;
    ColorRule rule;
    bool randomOrder;
    QStringList stops;  // from the list onwards, until Tab comes back to it
};

// Lets gtest show a case by its name in test names and failure output instead of as raw bytes.
void PrintTo(const TabCase& c, std::ostream* out) {
    *out << c.name;
}

class TabOrderTest : public test::EditorWindowTest,
                     public ::testing::WithParamInterface<TabCase> {};

// Starting from the file list, presses Tab and records the object name of each widget that gets
// the focus, until the focus comes back to the list. The cap of 60 presses ends the loop if it
// never comes back, and the stops then fail to match.
TEST_P(TabOrderTest, FollowsTheLayoutStoppingOnTheSelectedOptions) {
    const TabCase& c = GetParam();
    LoadRecords({WriteSettings(QStringLiteral("a.dat"), [&](DisplaySetting& record) {
        // Every random box is unchecked, yet each chkRandom still appears as a stop, so check
        // boxes are stops whatever their state.
        record.RandomFlags.fill(false);
        record.Mode = c.oneByOne ? DisplayMode::OneByOne : DisplayMode::Grid;
        record.ColorType = c.rule;
    })});
    // Decides which option of the random-order group is the stop: false gives optRandom0 and true
    // gives optRandom1, as the GridDigitsRandomOrder case shows.
    state.RandomOrder = c.randomOrder;
    Open();
    auto* list = Find<QListWidget>(QStringLiteral("lstFile"));
    list->setFocus(Qt::MouseFocusReason);

    // The list is recorded first, so every expected list begins with "lstFile".
    QStringList stops{list->objectName()};
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == list) {
            break;
        }
        stops << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(stops, c.stops);
}

// The stops every case shares up to chkRandom0. Cases vary only in which random-order option is
// the stop.
const QStringList kTop{"lstFile",     "cmdAddFile", "optRandom0", "txtDataFile",
                       "cmdDataFile", "chkPlay",    "txtWait",    "txtFolda",
                       "cmdFolda",    "cmdFont",    "cmdColor0",  "chkRandom0"};

// Only the selected option of each group is a stop, at its place in the layout. VerticalGradient
// adds optGrad2 after chkRandom1, DigitColors adds optGrad4 after chkRandom3, and
// HorizontalGradient adds optGrad1 after optWord1. The unoffered rule 9 stops at optGrad1, the
// same place as HorizontalGradient.
INSTANTIATE_TEST_SUITE_P(
    Selections, TabOrderTest,
    ::testing::Values(
        TabCase{"OneByOneVerticalListOrder", true, ColorRule::VerticalGradient, false,
                kTop + QStringList{"optWord0", "cmdNumber1", "chkRandom5", "cmdColor1", "cmdColor2",
                                   "chkRandom1", "optGrad2", "cmdColor3", "cmdColor4", "chkRandom2",
                                   "cmdColor5", "cmdColor6", "chkRandom3", "cmdNumber0",
                                   "chkRandom4", "chkOff", "cmdOff", "picPreview"}},
        TabCase{"GridDigitsRandomOrder", false, ColorRule::DigitColors, true,
                QStringList(kTop).replaceInStrings("optRandom0", "optRandom1") +
                    QStringList{"cmdNumber1", "chkRandom5", "optWord1", "cmdColor1", "cmdColor2",
                                "chkRandom1", "cmdColor3", "cmdColor4", "chkRandom2", "cmdColor5",
                                "cmdColor6", "chkRandom3", "optGrad4", "cmdNumber0", "chkRandom4",
                                "chkOff", "cmdOff", "picPreview"}},
        TabCase{"GridHorizontal", false, ColorRule::HorizontalGradient, false,
                kTop + QStringList{"cmdNumber1", "chkRandom5", "optWord1", "optGrad1", "cmdColor1",
                                   "cmdColor2", "chkRandom1", "cmdColor3", "cmdColor4",
                                   "chkRandom2", "cmdColor5", "cmdColor6", "chkRandom3",
                                   "cmdNumber0", "chkRandom4", "chkOff", "cmdOff", "picPreview"}},
        // A rule no option offers, from a hand-edited file: the group is still reached.
        TabCase{"UnofferedRule", true, static_cast<ColorRule>(9), false,
                kTop + QStringList{"optWord0", "cmdNumber1", "chkRandom5", "optGrad1", "cmdColor1",
                                   "cmdColor2", "chkRandom1", "cmdColor3", "cmdColor4",
                                   "chkRandom2", "cmdColor5", "cmdColor6", "chkRandom3",
                                   "cmdNumber0", "chkRandom4", "chkOff", "cmdOff", "picPreview"}}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zeto
