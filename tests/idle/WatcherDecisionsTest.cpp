// The watcher's decisions, as a table of events and the actions each leads to.
#include "idle/WatcherDecisions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeto {
namespace {

using std::chrono::milliseconds;

// Renders the actions as comma-separated text, "-" when there are none, so a case reads as one
// line.
std::string Describe(const WatcherActions& actions) {
    std::string text;
    for (const WatcherAction& action : actions) {
        text += text.empty() ? "" : ", ";
        switch (action.What) {
            case WatcherAction::Kind::Watch:
                text += "watch " + std::to_string(action.Wait.count());
                break;
            case WatcherAction::Kind::AskInhibition:
                text += "ask";
                break;
            case WatcherAction::Kind::StartSaver:
                text += "start";
                break;
            case WatcherAction::Kind::StopSaver:
                text += "stop";
                break;
            case WatcherAction::Kind::Quit:
                text += "quit";
                break;
        }
    }
    return text.empty() ? "-" : text;
}

// Maps each event name of the table to its call on the decisions; a name it does not know fails
// the test.
WatcherActions Feed(WatcherDecisions& decisions, const std::string& event) {
    if (event == "idle")
        return decisions.OnIdle();
    if (event == "active")
        return decisions.OnActive();
    if (event == "inhibited")
        return decisions.OnInhibitionAnswer(true);
    if (event == "not inhibited")
        return decisions.OnInhibitionAnswer(false);
    if (event == "released")
        return decisions.OnReleased();
    // A crash and an end on input are one event to the decisions: the watcher says the crash.
    if (event == "saver ended" || event == "saver crashed")
        return decisions.OnSaverEnded();
    if (event == "wait 5000")
        return decisions.OnWaitChanged(milliseconds(5000));
    if (event == "wait 2000")
        return decisions.OnWaitChanged(milliseconds(2000));
    if (event == "end")
        return decisions.OnEnd();
    ADD_FAILURE() << "no such event: " << event;
    return {};
}

// waitFixed and asksInhibition go to the constructor as they stand. In the table, with waitFixed a
// new wait changes nothing, and with asksInhibition idle leads to "ask" and only a "not inhibited"
// answer leads to "start".
struct DecisionCase {
    const char* name;
    bool waitFixed;
    bool asksInhibition;
    std::vector<std::string> events;
    // The actions after start and after each event, " | " between them.
    std::string actions;
};

// Traced from the last case: idle starts the saver; the end during the run stops it; a second end
// and an idle then do nothing; the saver's end quits; and a further saver end, after the quit,
// does nothing.
const DecisionCase kCases[] = {
    {"idle starts the saver, its end watches again",
     false,
     false,
     {"idle", "saver ended", "idle"},
     "watch 2000 | start | watch 2000 | start"},
    {"a crashed saver is started again after the next wait, the watcher goes on",
     false,
     false,
     {"idle", "saver crashed", "idle", "saver crashed"},
     "watch 2000 | start | watch 2000 | start | watch 2000"},
    {"idle and input while the saver runs change nothing",
     false,
     true,
     {"idle", "not inhibited", "active", "idle", "released", "saver ended"},
     "watch 2000 | ask | start | - | - | - | watch 2000"},
    {"an inhibited idle waits for the release, then the whole wait again",
     false,
     true,
     {"idle", "inhibited", "idle", "released", "idle", "not inhibited"},
     "watch 2000 | ask | - | - | watch 2000 | ask | start"},
    {"input while inhibited waits for the next idle and asks again",
     false,
     true,
     {"idle", "inhibited", "active", "released", "idle", "inhibited"},
     "watch 2000 | ask | - | - | - | ask | -"},
    {"an answer that comes after input is ignored",
     false,
     true,
     {"idle", "active", "not inhibited", "idle"},
     "watch 2000 | ask | - | - | ask"},
    {"a release while nothing was held back changes nothing",
     false,
     true,
     {"released"},
     "watch 2000 | -"},
    {"a new wait applies at once while waiting or held back",
     false,
     true,
     {"wait 5000", "idle", "inhibited", "wait 2000"},
     "watch 2000 | watch 5000 | ask | - | watch 2000"},
    {"a new wait during a run applies after it",
     false,
     false,
     {"idle", "wait 5000", "saver ended"},
     "watch 2000 | start | - | watch 5000"},
    {"the same wait again changes nothing", false, false, {"wait 2000"}, "watch 2000 | -"},
    {"the command line's wait stays",
     true,
     false,
     {"wait 5000", "idle", "saver ended"},
     "watch 2000 | - | start | watch 2000"},
    {"the end while waiting quits at once",
     false,
     true,
     {"end", "idle", "end"},
     "watch 2000 | quit | - | -"},
    {"the end while held back quits at once",
     false,
     true,
     {"idle", "inhibited", "end"},
     "watch 2000 | ask | - | quit"},
    {"the end during a run stops the saver, then quits",
     false,
     false,
     {"idle", "end", "end", "idle", "saver ended", "saver ended"},
     "watch 2000 | start | stop | - | - | quit | -"},
};

TEST(WatcherDecisionsTest, EventsLeadToTheirActions) {
    for (const DecisionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh decisions with a 2000 ms wait, so Start always yields "watch
        // 2000".
        WatcherDecisions decisions(milliseconds(2000), c.waitFixed, c.asksInhibition);
        std::string trace = Describe(decisions.Start());
        for (const std::string& event : c.events) {
            // One " | " group per event follows Start's group, and "-" marks an event that led to
            // no action.
            trace += " | " + Describe(Feed(decisions, event));
        }
        EXPECT_EQ(trace, c.actions);
    }
}

}  // namespace
}  // namespace zeto
