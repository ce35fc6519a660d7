// Which watches to ask of mutter's idle monitor, decided from its answers and signals.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace zeto {

// What GnomeIdleMonitor does next: a call to mutter, whose answer it hands back with the
// generation the call was made in, or a signal of its own.
struct MutterStep {
    enum class Kind { AddActiveWatch, GetIdletime, AddIdleWatch, RemoveWatch, Idle, Active };
    Kind What;
    // The timeout in milliseconds of AddIdleWatch, the id of RemoveWatch.
    std::uint64_t Value = 0;
};
using MutterSteps = std::vector<MutterStep>;

// Mutter's idle watches count from the last input, not from when they are added, and fire again
// after each input; its user-active watches fire once. Idle is due `wait` after the later of the
// last input and Watch(), so the first idle watch is the idle time already passed plus the wait,
// with a user-active watch added before the idle time is read, so that an input in between is not
// missed. At the first input that watch gives way to one of the plain wait, which serves every
// later round; a user-active watch is added each time idle comes.
class MutterWatches {
public:
    // Starts over: answers to earlier calls count no more (the watches they add are removed).
    MutterSteps Watch(std::chrono::milliseconds wait);
    // Removes the watches; answers to earlier calls count no more.
    MutterSteps Stop();
    // Mutter left the bus and took its watches: none is removed, answers to calls made before
    // count no more, nothing fires until the next Watch().
    void Forget();
    // The generation the calls of the last Watch() belong to.
    unsigned Generation() const { return generation_; }

    MutterSteps OnIdletime(unsigned generation, std::uint64_t idle_ms);
    MutterSteps OnIdleWatchAdded(unsigned generation, std::uint32_t id);
    MutterSteps OnActiveWatchAdded(unsigned generation, std::uint32_t id);
    MutterSteps OnWatchFired(std::uint32_t id);

private:
    MutterSteps OnUserActive();

    std::uint64_t wait_ms_ = 0;
    unsigned generation_ = 0;
    // Calls of generations before this one went to a mutter that is gone.
    unsigned gone_before_ = 0;
    std::uint32_t idle_watch_ = 0;
    std::uint32_t active_watch_ = 0;
    // The idle watch is the first one, counted from the Watch() call.
    bool first_count_ = false;
    // The first idle watch is being added; once it is, it may no longer be wanted.
    bool first_on_its_way_ = false;
    // Idle was said; Active is due at the next input.
    bool idle_ = false;
};

}  // namespace zeto
