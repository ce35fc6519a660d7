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

void QtHost::HidePointer() {
    window_.SetPointerHidden(true);
}

void QtHost::ShowPointer() {
    window_.SetPointerHidden(false);
}

void QtHost::ShowOnTop() {
    window_.ShowCovering(SaverWindow::Focus::Leave);
}

void QtHost::Show() {
    window_.ShowCovering(SaverWindow::Focus::Take);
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
