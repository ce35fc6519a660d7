// A value typed in a box is checked and stored whatever takes the focus from the box.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <ostream>

#include "EditorWindowTest.h"

namespace zeto {
namespace {

using test::FakeMessageBoxes;

// How the focus leaves the display-interval box after typing.
enum class Leaving { AltKey, MenuClosedWithEscape, MenuOpenedByKeyClosedWithEscape };

struct TypedCase {
    const char* name;
    Leaving leaving;
    const char* typed;
    std::int16_t stored;  // the first record's Wait afterwards; it starts at 40
    // Whether the interval warning in kRefusal appears, once.
    bool refused;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedValueTest : public test::EditorWindowTest,
                       public ::testing::WithParamInterface<TypedCase> {
protected:
    // Two records with sound off, no random flags and Wait 40, so a refused value is seen as Wait
    // staying at 40.
    void OpenTwoRecords() {
        const auto plain = [](DisplaySetting& record) {
            record.PlaySound = false;
            record.RandomFlags.fill(false);
            record.Wait = 40;
        };
        LoadRecords({WriteSettings(QStringLiteral("a.dat"), plain),
                     WriteSettings(QStringLiteral("b.dat"), plain)});
        Open();
    }

    QLineEdit* Wait() { return Find<QLineEdit>(QStringLiteral("txtWait")); }

    // Clicks the interval box and types over its whole text. The focus stays in the box, so no
    // check has run yet.
    void Type(const QString& text) {
        QTest::mouseClick(Wait(), Qt::LeftButton);
        Wait()->selectAll();
        QTest::keyClicks(Wait(), text);
    }

    // The file menu, opened from the menu bar, then closed with Escape.
    void OpenAndCloseFileMenu(const std::function<void()>& open) {
        // Waits for the menu to show before pressing Escape, and for it to hide afterwards,
        // because menus open and close through events rather than at once.
        auto* file = Find<QMenu>(QStringLiteral("mnuFile"));
        open();
        ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
        QTest::keyClick(file, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([file] { return !file->isVisible(); }));
    }

    // Moves the focus out of the interval box only through the menu bar: Alt alone, a mouse click
    // on the bar's first action, or Alt+F. The two menu ways close the menu with Escape. The typed
    // value is therefore still unchecked when Select runs.
    void LeaveBox(Leaving leaving) {
        QMenuBar* bar = window->menuBar();
        switch (leaving) {
            case Leaving::AltKey:
                QTest::keyClick(Wait(), Qt::Key_Alt);
                break;
            case Leaving::MenuClosedWithEscape:
                OpenAndCloseFileMenu([&] {
                    // The first action of the bar is taken to be the file menu, the one that
                    // OpenAndCloseFileMenu waits for.
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                      bar->actionGeometry(bar->actions().constFirst()).center());
                });
                break;
            case Leaving::MenuOpenedByKeyClosedWithEscape:
                OpenAndCloseFileMenu([&] { QTest::keyClick(Wait(), Qt::Key_F, Qt::AltModifier); });
                break;
        }
    }
};

// The single warning expected for a refused value.
const std::vector<FakeMessageBoxes::Shown> kRefusal{
    {QStringLiteral("表示間隔の値がおかしいです。適当な値に訂正してください。"),
     QStringLiteral("表示間隔"), MessageIcon::Warning}};

// Selecting record 1 must first store the typed value into record 0, or show the warning once and
// keep the old value. For example, "-5" is refused, so Wait stays 40. Going back to record 0 shows
// the stored number, and the message count stays the same, so the check did not run again.
TEST_P(TypedValueTest, IsStoredBeforeAnotherRecordShowsAndABadOneIsReportedOnce) {
    const TypedCase& c = GetParam();
    OpenTwoRecords();
    Type(QString::fromLatin1(c.typed));
    LeaveBox(c.leaving);

    Select(1);
    EXPECT_EQ(state.EditIndex, 1);
    EXPECT_EQ(Record(0).Wait, c.stored);
    EXPECT_EQ(messages.shown, c.refused ? kRefusal : std::vector<FakeMessageBoxes::Shown>{});

    Select(0);
    EXPECT_EQ(Wait()->text(), QString::number(c.stored));
    EXPECT_EQ(messages.shown.size(), c.refused ? 1u : 0u) << "the check ran once";
}

// Each way of leaving is tried with an accepted "25" and a refused "-5".
INSTANTIATE_TEST_SUITE_P(
    Ways, TypedValueTest,
    ::testing::Values(
        TypedCase{"Alt", Leaving::AltKey, "25", 25, false},
        TypedCase{"AltRefused", Leaving::AltKey, "-5", 40, true},
        TypedCase{"Menu", Leaving::MenuClosedWithEscape, "25", 25, false},
        TypedCase{"MenuRefused", Leaving::MenuClosedWithEscape, "-5", 40, true},
        TypedCase{"MenuByKey", Leaving::MenuOpenedByKeyClosedWithEscape, "25", 25, false},
        TypedCase{"MenuByKeyRefused", Leaving::MenuOpenedByKeyClosedWithEscape, "-5", 40, true}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zeto
