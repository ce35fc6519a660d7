// The settings window's test run: the edited record in the screen saver's own windows.
#pragma once

#include <QObject>
#include <memory>

#include "platform/FullScreenRun.h"

namespace zeto {

struct AppState;

// The screen saver's window and its copies on the other screens, running a list that holds only
// the record given, heard or silent as that record says; input ends it. The program goes on.
class FullScreenTestRun : public FullScreenRun {
public:
    // Reads the sound map and the folders from `state`, which outlives the run.
    explicit FullScreenTestRun(const AppState& state);
    ~FullScreenTestRun() override;

    void Start(const DisplaySetting& record, std::function<void()> ended) override;

private:
    struct Session;

    const AppState& state_;
    std::unique_ptr<Session> session_;
    // Ends with the run: a run that ended just before the program did calls nobody back.
    QObject context_;
};

}  // namespace zeto
