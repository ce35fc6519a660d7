// What the screen-saver benchmarks share: a silent speaker and the default record over digits.
#pragma once

#include <QTemporaryDir>

#include "platform/Sound.h"
#include "settings/AppState.h"

namespace zeto {

class NoSound : public Sound {
public:
    bool PlaySync(const QString&) override { return true; }
};

// The default look, silent and without pause, over a data text of `characters` digits written
// into `folder`.
AppState DigitsState(const QTemporaryDir& folder, int characters);

}  // namespace zeto
