// The settings window at device pixel ratio 2 on a screen too small for it: it stays on the
// screen and its controls scroll, every one of them within reach.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "ScaleFactor.h"
#include "editor/SettingsWindow.h"
#include "fakes/FakeMessageBoxes.h"
#include "fakes/FakeShell.h"
#include "fakes/RecordingFullScreenRun.h"
#include "fakes/RecordingPreview.h"
#include "fakes/ScriptedDialogs.h"
#include "settings/Defaults.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

class HiDpiSettingsWindowTest : public test::QtTest {};

TEST_F(HiDpiSettingsWindowTest, FitsTheScreenAndScrolls) {
    if (test::kScaleFactor != 2) {
        GTEST_SKIP() << "the screen's size below is that at device pixel ratio 2";
    }
    AppState state;
    state.Settings.resize(1);
    SetDefaults(state, 0);
    test::ScriptedDialogs dialogs;
    test::FakeMessageBoxes messages;
    test::FakeShell shell;
    test::RecordingPreview preview;
    test::RecordingFullScreenRun testRun;
    SettingsWindow window(state, dialogs, messages, shell, preview, testRun);
    window.show();

    // The offscreen screen, 800 x 600 pixels, is 400 x 300 at this ratio: less than the window's
    // 7200 twips (480) high.
    const QRect available = window.screen()->availableGeometry();
    ASSERT_LT(available.height(), 480);
    EXPECT_TRUE(available.contains(window.frameGeometry())) << window.frameGeometry().height();

    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    // The last control is scrolled into view as the focus reaches it.
    auto* last = window.findChild<QPushButton*>(QStringLiteral("cmdOff"));
    ASSERT_NE(last, nullptr);
    scroll->ensureWidgetVisible(last);
    const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
}

}  // namespace
}  // namespace zeto
