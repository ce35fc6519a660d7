// Small helpers around libpulse's threaded main loop: its lock, and deadlines that wake its
// waiters.
#pragma once

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

namespace zeto {

// Holds the loop's lock while it lives.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) {
        pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// Sets `passed` and wakes whoever waits on the loop once `usec` microseconds have gone by since it
// was made or last restarted. Made, restarted and destroyed with the loop locked.
class LoopDeadline {
public:
    LoopDeadline(pa_threaded_mainloop* loop, pa_context* context, pa_usec_t usec, bool& passed);
    ~LoopDeadline();
    LoopDeadline(const LoopDeadline&) = delete;
    LoopDeadline& operator=(const LoopDeadline&) = delete;

    void Restart();

private:
    static void OnPassed(pa_mainloop_api*, pa_time_event*, const timeval*, void* deadline);

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_usec_t usec_;
    bool& passed_;
    pa_time_event* event_;
};

}  // namespace zeto
