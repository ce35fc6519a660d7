// Steps a screen-saver run on Qt's event loop.
#include "platform/qt/StepTimer.h"

#include <algorithm>
#include <utility>

namespace zeto {

StepTimer::StepTimer(SurfaceView& view, Step step) : view_(view), step_(std::move(step)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Wake(); });
}

void StepTimer::Start() {
    running_ = true;
    due_ = QDeadlineTimer(0, Qt::PreciseTimer);
    timer_.start(0);
}

void StepTimer::Stop() {
    running_ = false;
    timer_.stop();
    view_.RepaintIfDue();
}

void StepTimer::Wake() {
    if (running_ && due_.hasExpired()) {
        // A negative delay would make the deadline never expire.
        view_.BeginDrawing();
        const int delay = std::max(step_(), 0);
        view_.EndDrawing();
        due_ = QDeadlineTimer(delay, Qt::PreciseTimer);
    }
    view_.RepaintIfDue();
    const int untilRepaint = view_.MillisecondsUntilRepaint();
    if (!running_) {
        if (untilRepaint >= 0) {
            timer_.start(untilRepaint);
        }
        return;
    }
    qint64 wait = due_.remainingTime();
    // Wake for the next display refresh too, so what was drawn shows while the run waits.
    if (untilRepaint >= 0) {
        wait = std::min<qint64>(wait, untilRepaint);
    }
    timer_.start(static_cast<int>(std::max<qint64>(wait, 0)));
}

}  // namespace zeto
