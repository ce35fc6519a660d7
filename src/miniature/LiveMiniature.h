// The settings window's picture of the edited record running: a miniature of the main screen,
// letterboxed in the record's background colour, silent but at the pace of its sounds.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "miniature/PreviewHost.h"
#include "platform/RecordPreview.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/ShownSurface.h"
#include "platform/qt/StepTimer.h"
#include "platform/qt/SurfaceView.h"
#include "saver/CycleSteps.h"
#include "saver/RunState.h"
#include "saver/TurnTakingSound.h"
#include "settings/AppState.h"

namespace zeto {

class LiveMiniature : public QWidget, public SurfaceView, public RecordPreview {
public:
    // Reads the sound map and the folders from `state` and how long each sound lasts from
    // `lengths`, which never plays; never writes a file. The random values come from a source
    // seeded by `clock`.
    LiveMiniature(const AppState& state, Sound& lengths,
                  RandomSource::Clock clock = RandomSource::SystemClock, QWidget* parent = nullptr);
    ~LiveMiniature() override;

    QWidget* Widget() override { return this; }
    void Show(const DisplaySetting& record) override;
    void ShowNothing() override;
    void SetRunning(bool running) override;

    void RepaintIfDue() override;
    int MillisecondsUntilRepaint() const override;

    // What the run draws on: the screen's size, shown shrunk.
    const ImageSurface& DrawingSurface() const { return surface_; }
    // Steps taken since the window was made.
    long long StepsTaken() const { return steps_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A new cycle of the shown record on a blank surface fitted to the widget.
    void Restart();
    void StartOrStop();

    const AppState& source_;
    // The one record shown, a copy: the run may change its colours and its sound in memory.
    AppState state_;
    // Which sound each character waits out.
    std::array<SoundMapRow, 5> soundMap_;
    bool hasRecord_ = false;
    bool running_ = false;
    RandomSource::Clock clock_;
    // Fresh for every cycle started anew, with its own random values.
    std::unique_ptr<PreviewHost> host_;
    TurnTakingSound silent_;
    ImageSurface surface_;
    ShownSurface shown_;
    std::unique_ptr<SaverRun> run_;
    std::unique_ptr<CycleSteps> cycles_;
    StepTimer timer_;
    long long steps_ = 0;
};

}  // namespace zeto
