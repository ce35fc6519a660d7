// Where the watcher learns of idleness on this desktop, and who may hold the screen saver back.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "idle/IdleSource.h"
#include "idle/Inhibition.h"

namespace zeto {

struct IdleSourceChoice {
    // Nothing when no source could be used.
    std::unique_ptr<IdleSource> Source;
    std::vector<std::unique_ptr<Inhibition>> Inhibitions;
    // What each source tried said, "X11: DISPLAY is not set", for the line said when none works.
    QStringList Tried;
};

// Tries GNOME's idle monitor, then a Wayland idle protocol, then X11's screen-saver extension; the
// first that answers is the source. Then the inhibitions: GNOME's session manager where it runs,
// and org.freedesktop.ScreenSaver served by the watcher where nobody owns that name.
IdleSourceChoice ChooseIdleSource();

}  // namespace zeto
