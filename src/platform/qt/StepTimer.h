// Steps a screen-saver run on Qt's event loop: one timer wakes for the next step, or sooner for
// the repaint of what the last step drew.
#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

#include "platform/qt/SurfaceView.h"

namespace zeto {

class StepTimer {
public:
    // Does what is due and returns how many milliseconds until the next step is due.
    using Step = std::function<int()>;

    StepTimer(SurfaceView& view, Step step);

    // The first step comes at once.
    void Start();
    // No step after this; what was drawn is still repainted when due.
    void Stop();
    bool Running() const { return running_; }

private:
    void Wake();

    SurfaceView& view_;
    Step step_;
    QTimer timer_;
    QDeadlineTimer due_;
    bool running_ = false;
};

}  // namespace zeto
