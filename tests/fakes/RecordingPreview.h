// A preview for tests: logs what it is told and owns a plain widget.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/RecordPreview.h"
#include "settings/DisplaySetting.h"

namespace zeto::test {

class RecordingPreview : public RecordPreview {
public:
    enum class Call { Show, ShowNothing, Run, Stop };

    // Made when first asked for, once the application exists.
    QWidget* Widget() override {
        if (widget == nullptr) {
            widget = std::make_unique<QWidget>();
        }
        return widget.get();
    }
    void Show(const DisplaySetting& record) override {
        calls.push_back(Call::Show);
        shown.push_back(record);
    }
    void ShowNothing() override { calls.push_back(Call::ShowNothing); }
    void SetRunning(bool running) override { calls.push_back(running ? Call::Run : Call::Stop); }

    // Forgets what was told so far.
    void Clear() {
        calls.clear();
        shown.clear();
    }

    std::vector<Call> calls;
    std::vector<DisplaySetting> shown;  // the records of the Show calls, in order
    std::unique_ptr<QWidget> widget;
};

}  // namespace zeto::test
