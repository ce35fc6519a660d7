// The test run from the preview: what starts it, the window stepping aside meanwhile, and the
// edits and marks as they were when it comes back.
#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "EditorWindowTest.h"
#include "settings/Defaults.h"

namespace zeto {
namespace {

using Call = test::RecordingPreview::Call;

// Uses the recording preview and the fake test run that the editor-window fixture provides.
class TestRunTest : public test::EditorWindowTest {};

// Reads a whole file so its bytes can be compared before and after a run. A failed open records a
// test failure and yields no bytes.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Record a gets "20" confirmed by leaving the box, which marks it in the list, then "30" typed but
// not confirmed. The double-click must run record a with Wait 30 and hide the window. When the run
// ends, the window, the marks and the edit come back, and the file on disk keeps its bytes.
TEST_F(TestRunTest, ADoubleClickRunsTheEditedRecordAndTheWindowComesBackAsItWas) {
    const QString a = WriteSettings(QStringLiteral("a.dat"));
    LoadRecords({a, WriteSettings(QStringLiteral("b.dat"))});
    const QByteArray saved = Bytes(a);
    Open();
    TypeAndLeave(QStringLiteral("txtWait"), QStringLiteral("20"));
    // Typed and not yet confirmed: the run shows it all the same.
    auto* waitBox = Find<QLineEdit>(QStringLiteral("txtWait"));
    waitBox->setFocus();
    waitBox->selectAll();
    QTest::keyClicks(waitBox, QStringLiteral("30"));
    const QStringList marked{QStringLiteral("a.dat(更新)"), QStringLiteral("b.dat")};
    ASSERT_EQ(ListTexts(), marked);
    // Drops the preview calls made while opening and editing, so the checks below see only those
    // caused by the run.
    preview.Clear();

    QTest::mouseDClick(preview.Widget(), Qt::LeftButton);
    ASSERT_EQ(testRun.started.size(), 1u);
    EXPECT_EQ(testRun.started[0], Record(0));
    EXPECT_EQ(testRun.started[0].Wait, 30);
    EXPECT_FALSE(window->isVisible());
    // It shows the value confirmed, then pauses.
    EXPECT_EQ(preview.calls, (std::vector{Call::Show, Call::Stop}));

    // Ending the fake run shows the window again and restarts the preview, which adds Run after
    // Stop.
    testRun.End();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(preview.calls, (std::vector{Call::Show, Call::Stop, Call::Run}));
    EXPECT_EQ(ListTexts(), marked);
    EXPECT_TRUE(Record(0).Modified);
    EXPECT_EQ(Record(0).Wait, 30);
    // A test run saves nothing: the bytes match those read before Open.
    EXPECT_EQ(Bytes(a), saved);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TestRunTest, EnterOrSpaceOnThePreviewRunsItAndOtherKeysDoNot) {
    Open();
    // key | runs
    for (const auto& [key, runs] :
         {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Enter, true},
          std::pair{Qt::Key_Space, true}, std::pair{Qt::Key_A, false},
          std::pair{Qt::Key_Escape, false}, std::pair{Qt::Key_Tab, false}}) {
        // Each key starts with an empty started list. A run that did start is ended, so the next
        // key meets a visible window.
        testRun.started.clear();
        QTest::keyClick(preview.Widget(), key);
        EXPECT_EQ(testRun.started.size(), runs ? 1u : 0u) << key;
        if (testRun.Running()) {
            EXPECT_FALSE(window->isVisible());
            testRun.End();
            EXPECT_TRUE(window->isVisible());
        }
    }
}

TEST_F(TestRunTest, NothingRunsWithoutARecordOrWhileARunIsGoing) {
    // With no records, a double-click starts nothing and the window stays shown.
    state.Settings.clear();
    Open();
    QTest::mouseDClick(preview.Widget(), Qt::LeftButton);
    EXPECT_TRUE(testRun.started.empty());
    EXPECT_TRUE(window->isVisible());

    // The window is rebuilt over one default record. End is never called, so the second Return
    // arrives while the first run is still going and starts nothing more.
    window.reset();
    state.Settings.resize(1);
    SetDefaults(state, 0);
    Open();
    QTest::keyClick(preview.Widget(), Qt::Key_Return);
    QTest::keyClick(preview.Widget(), Qt::Key_Return);
    EXPECT_EQ(testRun.started.size(), 1u);
}

}  // namespace
}  // namespace zeto
