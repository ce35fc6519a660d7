// What the screen-saver benchmarks share: a silent speaker, the default record over digits, and a
// run on the real window.
#pragma once

#include <QTemporaryDir>

#include "platform/Sound.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/SaverWindow.h"
#include "saver/RunState.h"
#include "settings/AppState.h"

class QScreen;

namespace zeto {

class NoSound : public Sound {
public:
    std::optional<int> Start(const QString&) override { return 0; }
    bool Playing() override { return false; }
    void Stop() override {}
    std::optional<int> Length(const QString&) override { return 0; }
};

// The default look, silent and without pause, over a data text of `characters` digits written
// into `folder`.
AppState DigitsState(const QTemporaryDir& folder, int characters);

// A silent run of `state` on a shown saver window covering `screen`, the primary one when null.
struct WindowRun {
    explicit WindowRun(AppState& state, QScreen* screen = nullptr);

    SaverWindow Window;
    QtHost Services;
    NoSound Speaker;
    SaverRun Saver;
};

}  // namespace zeto
