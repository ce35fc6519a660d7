// The settings window's running picture of the record being edited.
#pragma once

class QWidget;

namespace zeto {

struct DisplaySetting;

// A picture of one display setting running, shown in the settings window.
class RecordPreview {
public:
    virtual ~RecordPreview() = default;
    // The widget that shows it; the window places it and owns its visibility.
    virtual QWidget* Widget() = 0;
    // Shows `record` from the start of a cycle, silently, never writing a file: called when a
    // record is selected and after every change to it. The preview works on its own copy.
    virtual void Show(const DisplaySetting& record) = 0;
    // Nothing selected: the preview shows nothing and takes no steps.
    virtual void ShowNothing() = 0;
    // Steps only while running: false while the window is minimised or the miniature hidden.
    virtual void SetRunning(bool running) = 0;
};

}  // namespace zeto
