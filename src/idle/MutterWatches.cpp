// Which watches to ask of mutter's idle monitor, decided from its answers and signals.
#include "idle/MutterWatches.h"

namespace zeto {

namespace {

MutterStep Step(MutterStep::Kind what, std::uint64_t value = 0) {
    return MutterStep{what, value};
}

}  // namespace

MutterSteps MutterWatches::Stop() {
    MutterSteps steps;
    for (std::uint32_t id : {idle_watch_, active_watch_}) {
        if (id != 0)
            steps.push_back(Step(MutterStep::Kind::RemoveWatch, id));
    }
    ++generation_;
    idle_watch_ = active_watch_ = 0;
    return steps;
}

void MutterWatches::Forget() {
    gone_before_ = generation_ + 1;
    idle_watch_ = active_watch_ = 0;
    first_count_ = first_on_its_way_ = idle_ = false;
}

MutterSteps MutterWatches::Watch(std::chrono::milliseconds wait) {
    MutterSteps steps = Stop();
    wait_ms_ = wait.count() > 0 ? std::uint64_t(wait.count()) : 0;
    first_count_ = true;
    first_on_its_way_ = false;
    idle_ = false;
    steps.push_back(Step(MutterStep::Kind::AddActiveWatch));
    steps.push_back(Step(MutterStep::Kind::GetIdletime));
    return steps;
}

MutterSteps MutterWatches::OnIdletime(unsigned generation, std::uint64_t idle_ms) {
    // An input already came and set the plain watch.
    if (generation != generation_ || !first_count_)
        return {};
    first_on_its_way_ = true;
    return {Step(MutterStep::Kind::AddIdleWatch, idle_ms + wait_ms_)};
}

MutterSteps MutterWatches::OnIdleWatchAdded(unsigned generation, std::uint32_t id) {
    if (generation < gone_before_)
        return {};
    if (generation != generation_)
        return {Step(MutterStep::Kind::RemoveWatch, id)};
    // Answers come in the order of the calls: the first watch's before the plain one's.
    const bool first = first_on_its_way_;
    first_on_its_way_ = false;
    if (first && !first_count_)
        return {Step(MutterStep::Kind::RemoveWatch, id)};
    idle_watch_ = id;
    return {};
}

MutterSteps MutterWatches::OnActiveWatchAdded(unsigned generation, std::uint32_t id) {
    if (generation < gone_before_)
        return {};
    if (generation != generation_)
        return {Step(MutterStep::Kind::RemoveWatch, id)};
    active_watch_ = id;
    return {};
}

MutterSteps MutterWatches::OnWatchFired(std::uint32_t id) {
    if (id == 0)
        return {};
    if (id == idle_watch_ && !idle_) {
        idle_ = true;
        if (first_count_) {
            // It would fire again only after the idle time it started from; the active watch
            // added with it is still waiting.
            idle_watch_ = 0;
            return {Step(MutterStep::Kind::RemoveWatch, id), Step(MutterStep::Kind::Idle)};
        }
        return {Step(MutterStep::Kind::AddActiveWatch), Step(MutterStep::Kind::Idle)};
    }
    if (id == active_watch_) {
        active_watch_ = 0;
        return OnUserActive();
    }
    return {};
}

MutterSteps MutterWatches::OnUserActive() {
    MutterSteps steps;
    if (first_count_) {
        // From now on the plain wait counts from each last input.
        first_count_ = false;
        if (idle_watch_ != 0)
            steps.push_back(Step(MutterStep::Kind::RemoveWatch, idle_watch_));
        idle_watch_ = 0;
        steps.push_back(Step(MutterStep::Kind::AddIdleWatch, wait_ms_));
    }
    if (idle_) {
        idle_ = false;
        steps.push_back(Step(MutterStep::Kind::Active));
    }
    return steps;
}

}  // namespace zeto
