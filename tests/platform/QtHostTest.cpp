// Host services of the real program: pointer count, ending, sleeping, window placement.
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/qt/SaverWindow.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

class QtHostTest : public test::QtTest {};

void PostKey(QWidget& widget, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(&widget,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

TEST_F(QtHostTest, CountsThePointerAndHidesItBelowZero) {
    struct Case {
        std::vector<bool> calls;
        std::vector<int> counts;
        bool hidden;
    };
    const Case cases[] = {
        {{false}, {-1}, true},
        {{false, false, true}, {-1, -2, -1}, true},
        {{false, true}, {-1, 0}, false},
        {{true}, {1}, false},
        {{true, false}, {1, 0}, false},
        {{true, false, false}, {1, 0, -1}, true},
        {{false, false, true, true}, {-1, -2, -1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.calls));
        SaverWindow window;
        QtHost host(window);
        std::vector<int> counts;
        for (bool show : c.calls) {
            counts.push_back(host.ShowCursor(show));
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(window.cursor().shape() == Qt::BlankCursor, c.hidden);
    }
}

TEST_F(QtHostTest, HandlersEndTheRunAtTheNextPumpOnlyForCharacterKeys) {
    struct Case {
        Qt::Key key;
        const char* text;
        bool ends;
    };
    for (const Case& c : {Case{Qt::Key_A, "a", true}, Case{Qt::Key_Return, "\r", true},
                          Case{Qt::Key_Shift, "", false}}) {
        SCOPED_TRACE(c.key);
        SaverWindow window;
        QtHost host(window);
        window.SetCharacterKeyHandler([&host](const QString&) { host.End(); });
        window.ShowAndFocus();
        PostKey(window, c.key, QString::fromLatin1(c.text));
        EXPECT_FALSE(host.Ended());
        host.PumpEvents();
        EXPECT_EQ(host.Ended(), c.ends);
    }
}

// The window system is asked at most once a millisecond, yet a later pump still asks it.
TEST_F(QtHostTest, APumpAMillisecondAfterAnotherRunsHandlers) {
    SaverWindow window;
    QtHost host(window);
    window.SetCharacterKeyHandler([&host](const QString&) { host.End(); });
    window.ShowAndFocus();
    host.PumpEvents();
    PostKey(window, Qt::Key_A, QStringLiteral("a"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    host.PumpEvents();
    EXPECT_TRUE(host.Ended());
}

TEST_F(QtHostTest, SleepRunsHandlersAndReturnsOnceTheRunEnds) {
    SaverWindow window;
    QtHost host(window);
    window.SetCharacterKeyHandler([&host](const QString&) { host.End(); });
    window.ShowAndFocus();
    bool overslept = false;
    QTimer::singleShot(30000, [&overslept] { overslept = true; });
    PostKey(window, Qt::Key_A, QStringLiteral("a"));

    host.Sleep(60000);
    EXPECT_TRUE(host.Ended());
    QCoreApplication::processEvents();
    EXPECT_FALSE(overslept);
}

TEST_F(QtHostTest, SleepShowsWhatWasDrawn) {
    SaverWindow window;
    QtHost host(window);
    window.ShowAndFocus();
    window.DrawingSurface().DrawText(QStringLiteral("3"), LineEnd::Continue);
    ASSERT_GE(window.MillisecondsUntilRepaint(), 0);
    // Longer than one display refresh, so the repaint falls within the wait.
    host.Sleep(100);
    EXPECT_EQ(window.MillisecondsUntilRepaint(), -1);
}

TEST_F(QtHostTest, NonPositiveSleepsReturnWithoutWaiting) {
    SaverWindow window;
    QtHost host(window);
    // A sleep that waited would run the event loop: the queued timer would fire. The guard ends a
    // sleep that never returns on its own, so the fault shows as a failure, not a hang.
    bool waited = false;
    QTimer::singleShot(0, [&waited] { waited = true; });
    QTimer::singleShot(2000, [&host] { host.End(); });
    host.Sleep(0);
    host.Sleep(-5);
    EXPECT_FALSE(waited);
    EXPECT_FALSE(host.Ended());
}

TEST_F(QtHostTest, SetWindowPosShowsTheWindowOverTheScreen) {
    SaverWindow window;
    QtHost host(window);
    host.SetWindowPos();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());
}

TEST_F(QtHostTest, RandomValuesComeFromTheReseedableSource) {
    SaverWindow window;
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
