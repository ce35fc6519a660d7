// Host services of the real program: Qt event pumping, sleeping, the pointer and the random source.
#include "platform/qt/QtHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/qt/SaverWindow.h"

namespace zeto {

namespace {

// Asking the window system for input is a system call that costs about as much as drawing a
// small glyph, and the grid asks after every glyph; a person cannot tell a millisecond.
constexpr qint64 kEventMilliseconds = 1;

}  // namespace

QtHost::QtHost(SaverWindow& window, RandomSource::Clock clock)
    : window_(window), random_(std::move(clock)) {}

void QtHost::PumpEvents() {
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventMilliseconds) {
        QCoreApplication::processEvents();
        sinceEvents_.start();
    }
    window_.RepaintIfDue();
}

void QtHost::Sleep(int milliseconds) {
    // A negative wait would make the deadline never expire.
    const QDeadlineTimer deadline(std::max(milliseconds, 0), Qt::PreciseTimer);
    for (;;) {
        window_.RepaintIfDue();
        qint64 wait = deadline.remainingTime();
        if (ended_ || wait <= 0) {
            return;
        }
        // Wake for the next display refresh too, so what was drawn shows while the run waits.
        const int untilRepaint = window_.MillisecondsUntilRepaint();
        if (untilRepaint >= 0) {
            wait = std::min<qint64>(wait, untilRepaint);
        }
        QEventLoop loop;
        QTimer::singleShot(std::max<qint64>(wait, 1), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        sleeping_ = &loop;
        loop.exec();
        sleeping_ = nullptr;
    }
}

int QtHost::ShowCursor(bool show) {
    const bool wasShown = cursorCount_ >= 0;
    cursorCount_ += show ? 1 : -1;
    const bool shown = cursorCount_ >= 0;
    if (shown != wasShown) {
        window_.SetPointerHidden(!shown);
    }
    return cursorCount_;
}

void QtHost::SetWindowPos() {
    window_.ShowOnTop();
}

void QtHost::Show() {
    window_.ShowAndFocus();
}

void QtHost::End() {
    ended_ = true;
    if (sleeping_ != nullptr) {
        sleeping_->quit();
    }
}

}  // namespace zeto
