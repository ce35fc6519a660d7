// Deadlines on libpulse's threaded main loop.
#include "platform/pulse/LoopHelpers.h"

#include <pulse/rtclock.h>

namespace zeto {

LoopDeadline::LoopDeadline(pa_threaded_mainloop* loop, pa_context* context, pa_usec_t usec,
                           bool& passed)
    : loop_(loop),
      context_(context),
      usec_(usec),
      passed_(passed),
      event_(pa_context_rttime_new(context, pa_rtclock_now() + usec, OnPassed, this)) {
    // Cleared only after the event exists, and the loop is locked while this runs, so OnPassed
    // cannot set the flag first; a true left by an earlier deadline on the same flag is dropped.
    passed_ = false;
}

LoopDeadline::~LoopDeadline() {
    // Null when the timer could not be made; such a deadline never fires.
    if (event_ != nullptr) {
        pa_threaded_mainloop_get_api(loop_)->time_free(event_);
    }
}

void LoopDeadline::Restart() {
    if (event_ != nullptr) {
        // Moves the deadline to `usec_` from now: with 5 s, a write at t=3 s pushes it to 8 s.
        pa_context_rttime_restart(context_, event_, pa_rtclock_now() + usec_);
    }
}

void LoopDeadline::OnPassed(pa_mainloop_api*, pa_time_event*, const timeval*, void* deadline) {
    auto* self = static_cast<LoopDeadline*>(deadline);
    self->passed_ = true;
    // Wakes every pa_threaded_mainloop_wait caller, which then sees `passed_` set.
    pa_threaded_mainloop_signal(self->loop_, 0);
}

}  // namespace zeto
