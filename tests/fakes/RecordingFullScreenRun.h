// A test run for tests: keeps the records it is asked to show and ends when the test says.
#pragma once

#include <functional>
#include <vector>

#include "platform/FullScreenRun.h"
#include "settings/DisplaySetting.h"

namespace zeto::test {

class RecordingFullScreenRun : public FullScreenRun {
public:
    void Start(const DisplaySetting& record, std::function<void()> ended) override {
        started.push_back(record);
        ended_ = std::move(ended);
    }

    bool Running() const { return static_cast<bool>(ended_); }
    // Ends the run as input would.
    void End() {
        std::function<void()> ended = std::move(ended_);
        ended_ = nullptr;
        ended();
    }

    std::vector<DisplaySetting> started;

private:
    std::function<void()> ended_;
};

}  // namespace zeto::test
