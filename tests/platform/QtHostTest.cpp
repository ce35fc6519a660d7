// Host services of the real program and the timer that steps a run: pointer count, ending,
// stepping and repainting, window placement.
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <functional>
#include <vector>

#include "platform/qt/SaverWindow.h"
#include "platform/qt/StepTimer.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

// Each test builds its own SaverWindow, so no window state carries between tests.
class QtHostTest : public test::QtTest {};

using test::RunEventsUntil;

// Posting rather than sending makes the key arrive through the event loop, as a real key would,
// while steps are running; Qt takes ownership of the posted event.
void PostKey(QWidget& widget, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(&widget,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

TEST_F(QtHostTest, TheLastCallSaysWhetherThePointerIsHidden) {
    struct Case {
        std::vector<bool> hides;  // true: HidePointer, false: ShowPointer
        bool hidden;
    };
    // Only the last call counts: after two hides, one show is enough to show the pointer, and with
    // no call the pointer stays shown.
    const Case cases[] = {
        {{}, false},           {{true}, true}, {{true, true}, true}, {{true, true, false}, false},
        {{false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hides));
        SaverWindow window;
        QtHost host(window);
        for (bool hide : c.hides) {
            if (hide) {
                host.HidePointer();
            } else {
                host.ShowPointer();
            }
        }
        EXPECT_EQ(window.cursor().shape() == Qt::BlankCursor, c.hidden);
    }
}

TEST_F(QtHostTest, OnlyCharacterKeysEndTheRunAndNoStepFollows) {
    struct Case {
        Qt::Key key;
        const char* text;
        bool ends;
    };
    // Return ends the run because it carries text. Shift carries none and does not reach the
    // character key handler.
    for (const Case& c : {Case{Qt::Key_A, "a", true}, Case{Qt::Key_Return, "\r", true},
                          Case{Qt::Key_Shift, "", false}}) {
        SCOPED_TRACE(c.key);
        SaverWindow window;
        QtHost host(window);
        int steps = 0;
        // Each step asks for the next one after a delay of 1, so steps keep coming until the timer
        // is stopped.
        StepTimer timer(window, [&steps] {
            ++steps;
            return 1;
        });
        int ends = 0;
        host.SetEndHandler([&] {
            ++ends;
            timer.Stop();
        });
        window.SetCharacterKeyHandler([&host](const QString&) { host.End(); });
        window.ShowCovering(SaverWindow::Focus::Take);
        timer.Start();
        // Waiting for three steps makes sure the timer is running before the key is posted.
        ASSERT_TRUE(RunEventsUntil([&steps] { return steps >= 3; }));
        PostKey(window, c.key, QString::fromLatin1(c.text));
        const int before = steps;
        // A key that ends the run ends it at once; any other leaves the steps going.
        ASSERT_TRUE(RunEventsUntil([&] { return host.Ended() || steps >= before + 3; }));
        EXPECT_EQ(host.Ended(), c.ends);
        if (c.ends) {
            const int atEnd = steps;
            // The end handler stopped the timer, so turning the event loop once more must run no
            // further step.
            QCoreApplication::processEvents();
            EXPECT_EQ(steps, atEnd);
            // A second End must not run the end handler again.
            host.End();
            EXPECT_EQ(ends, 1) << "the end handler runs once";
        }
    }
}

TEST_F(QtHostTest, WhatAStepDrewShowsWhileTheRunWaits) {
    SaverWindow window;
    window.ShowCovering(SaverWindow::Focus::Take);
    int steps = 0;
    // The step draws once and asks for a delay of 60000. The wait succeeds only if the drawing is
    // repainted while that delay runs, with no second step.
    StepTimer timer(window, [&] {
        ++steps;
        window.DrawingSurface().DrawText(QStringLiteral("3"), LineEnd::Continue);
        // Far longer than one display refresh: the repaint falls within the wait.
        return 60000;
    });
    timer.Start();
    EXPECT_TRUE(
        RunEventsUntil([&] { return steps == 1 && window.MillisecondsUntilRepaint() == -1; }));
    EXPECT_EQ(steps, 1);
}

TEST_F(QtHostTest, StepsDueAtOnceOrBeforeNowComeWithoutWaiting) {
    SaverWindow window;
    // The delays cycle through zero and negative values. Reaching 50 steps shows that a step due
    // now or already overdue runs without waiting, and that such steps do not stall the timer.
    std::vector<int> delays{0, -5, 0, -1, 0};
    std::size_t steps = 0;
    StepTimer timer(window, [&] { return delays[steps++ % delays.size()]; });
    timer.Start();
    EXPECT_TRUE(RunEventsUntil([&steps] { return steps >= 50; }));
    timer.Stop();
}

TEST_F(QtHostTest, ShowOnTopShowsTheWindowOverTheScreen) {
    SaverWindow window;
    QtHost host(window);
    // The expected geometry is the whole primary screen.
    host.ShowOnTop();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());
}

TEST_F(QtHostTest, RandomValuesComeFromTheReseedableSource) {
    SaverWindow window;
    // A clock fixed at 11 seeds both sources alike. Once both are reseeded, the host must give the
    // same sequence as a separate RandomSource, with each value in [0, 1).
    const RandomSource::Clock frozen = [] { return std::uint64_t{11}; };
    QtHost host(window, frozen);
    RandomSource same(frozen);
    host.Reseed();
    same.Reseed();
    for (int i = 0; i < 3; ++i) {
        const double value = host.Random();
        EXPECT_EQ(value, same.Next());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

}  // namespace
}  // namespace zeto
