// The settings window's test run: one record full screen until input ends it.
#pragma once

#include <functional>

namespace zeto {

struct DisplaySetting;

// Runs a record as the screen saver would, without saving it or ending the program.
class FullScreenRun {
public:
    virtual ~FullScreenRun() = default;
    // Shows a copy of `record`, alone in the list, full screen on every monitor and returns at
    // once; `ended` is called from the event loop once input has ended the run. Writes no file.
    virtual void Start(const DisplaySetting& record, std::function<void()> ended) = 0;
};

}  // namespace zeto
