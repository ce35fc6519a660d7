// Host services of the real program: the clock, the pointer, the window's place and the random
// source.
#include "platform/qt/QtHost.h"

#include <utility>

#include "platform/qt/SaverWindow.h"

namespace zeto {

QtHost::QtHost(SaverWindow& window, RandomSource::Clock clock)
    : window_(window), random_(std::move(clock)) {
    clock_.start();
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
    if (ended_) {
        return;
    }
    ended_ = true;
    if (onEnd_) {
        onEnd_();
    }
}

}  // namespace zeto
