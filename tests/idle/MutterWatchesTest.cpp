// The watches asked of mutter's idle monitor, as a table of its answers and signals and the steps
// each leads to.
#include "idle/MutterWatches.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zeto {
namespace {

// Renders the steps as comma-separated text, "-" when there are none, so each case compares one
// string per event.
std::string Describe(const MutterSteps& steps) {
    std::string text;
    for (const MutterStep& step : steps) {
        text += text.empty() ? "" : ", ";
        switch (step.What) {
            case MutterStep::Kind::AddActiveWatch:
                text += "add active";
                break;
            case MutterStep::Kind::GetIdletime:
                text += "idletime?";
                break;
            case MutterStep::Kind::AddIdleWatch:
                text += "add idle " + std::to_string(step.Value);
                break;
            case MutterStep::Kind::RemoveWatch:
                text += "remove " + std::to_string(step.Value);
                break;
            case MutterStep::Kind::Idle:
                text += "Idle";
                break;
            case MutterStep::Kind::Active:
                text += "Active";
                break;
        }
    }
    return text.empty() ? "-" : text;
}

// Events: "watch MS", "idletime MS", "idle added ID", "active added ID", "fired ID", "stop",
// "forget"; an answer to the calls of the Watch() before the last one is written
// "old idle added ID" and so on.
MutterSteps Feed(MutterWatches& watches, const std::string& event) {
    std::istringstream words(event);
    std::string first, second;
    words >> first;
    // Answers carry the generation of the Watch() they answer; by default that is the current one,
    // and "old" takes one less, as an answer to the Watch() before the last would carry.
    unsigned generation = watches.Generation();
    if (first == "old") {
        --generation;
        words >> first;
    }
    // Starts at zero, so an event written without a number reads as 0.
    std::uint64_t number = 0;
    if (first == "watch") {
        words >> number;
        return watches.Watch(std::chrono::milliseconds(number));
    }
    if (first == "idletime") {
        words >> number;
        return watches.OnIdletime(generation, number);
    }
    if (first == "fired") {
        words >> number;
        // A fired signal carries no generation: the watch id alone tells whose it is.
        return watches.OnWatchFired(std::uint32_t(number));
    }
    // For "stop" and "forget" these reads find nothing and leave `second` empty and `number` zero,
    // which those branches never use.
    words >> second >> number;
    if (first == "idle" && second == "added") {
        return watches.OnIdleWatchAdded(generation, std::uint32_t(number));
    }
    if (first == "active" && second == "added") {
        return watches.OnActiveWatchAdded(generation, std::uint32_t(number));
    }
    if (first == "stop")
        return watches.Stop();
    // Forget yields no steps; in the last case it leaves the watches unremoved and makes the late
    // answers count for nothing.
    if (first == "forget") {
        watches.Forget();
        return {};
    }
    ADD_FAILURE() << "no such event: " << event;
    return {};
}

struct Case {
    const char* name;
    // Each event and the steps it leads to.
    std::vector<std::pair<std::string, std::string>> events;
};

// Traced from the first case: the idle time answered is 5000 ms, so the first idle watch is 5000 +
// 2000 = 7000 ms; once it fires it is removed and Idle is said. The active watch firing sets the
// plain 2000 ms idle watch, which stays set and, as id 3, fires again after the later input
// without being removed. Ids come from the "added" answers, and ids 0, 42 or ones already handled
// fire to no effect.
const Case kCases[] = {
    {"the first wait counts from the watch, later ones from each input",
     {{"watch 2000", "add active, idletime?"},
      {"active added 1", "-"},
      {"idletime 5000", "add idle 7000"},
      {"idle added 2", "-"},
      {"fired 2", "remove 2, Idle"},
      {"fired 1", "add idle 2000, Active"},
      {"idle added 3", "-"},
      {"fired 3", "add active, Idle"},
      {"active added 4", "-"},
      {"fired 4", "Active"},
      {"fired 3", "add active, Idle"}}},
    {"an input before the first idle gives way to the plain wait without Active",
     {{"watch 2000", "add active, idletime?"},
      {"active added 1", "-"},
      {"idletime 0", "add idle 2000"},
      {"idle added 2", "-"},
      {"fired 1", "remove 2, add idle 2000"},
      {"idle added 3", "-"},
      {"fired 2", "-"},
      {"fired 3", "add active, Idle"}}},
    {"an input before the idle time is answered: the plain wait, the late answer ignored",
     {{"watch 2000", "add active, idletime?"},
      {"active added 1", "-"},
      {"fired 1", "add idle 2000"},
      {"idletime 40", "-"},
      {"idle added 2", "-"},
      {"fired 2", "add active, Idle"}}},
    {"an input while the first watch is being added: that watch is removed when it comes",
     {{"watch 2000", "add active, idletime?"},
      {"active added 1", "-"},
      {"idletime 100", "add idle 2100"},
      {"fired 1", "add idle 2000"},
      {"idle added 2", "remove 2"},
      {"idle added 3", "-"},
      {"fired 3", "add active, Idle"}}},
    {"a new wait removes the watches and the ones the old answers still add",
     {{"watch 2000", "add active, idletime?"},
      {"active added 1", "-"},
      {"idletime 0", "add idle 2000"},
      {"idle added 2", "-"},
      {"fired 2", "remove 2, Idle"},
      {"watch 5000", "remove 1, add active, idletime?"},
      {"old active added 7", "remove 7"},
      {"old idletime 10", "-"},
      {"old idle added 8", "remove 8"},
      {"active added 9", "-"},
      {"idletime 10", "add idle 5010"},
      {"fired 1", "-"},
      {"fired 2", "-"}}},
    {"watches of others and zero are ignored",
     {{"watch 2000", "add active, idletime?"},
      {"fired 0", "-"},
      {"fired 42", "-"},
      {"active added 1", "-"},
      {"fired 1", "add idle 2000"},
      {"fired 1", "-"}}},
    {"stopping removes what is set",
     {{"watch 2000", "add active, idletime?"},
      {"active added 1", "-"},
      {"idletime 0", "add idle 2000"},
      {"idle added 2", "-"},
      {"stop", "remove 2, remove 1"},
      {"fired 2", "-"}}},
    {"mutter left: its watches are not removed and its late answers count no more",
     {{"watch 2000", "add active, idletime?"},
      {"active added 1", "-"},
      {"idletime 0", "add idle 2000"},
      {"forget", "-"},
      {"idle added 2", "-"},
      {"fired 1", "-"},
      {"watch 2000", "add active, idletime?"},
      {"old idle added 2", "-"},
      {"active added 1", "-"},
      {"idletime 0", "add idle 2000"},
      {"idle added 2", "-"},
      {"fired 2", "remove 2, Idle"}}},
};

TEST(MutterWatchesTest, EventsLeadToSteps) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        // A fresh MutterWatches for each case, so generations and ids never carry over from the
        // case before.
        MutterWatches watches;
        for (const auto& [event, expected] : test.events) {
            // The event is named in the failure message, so a mismatch points at the step in the
            // table.
            EXPECT_EQ(Describe(Feed(watches, event)), expected) << "at " << event;
        }
    }
}

}  // namespace
}  // namespace zeto
