// Whether the screen saver starts by itself when the desk is idle, and after how long: a section of
// the configuration file of its own, written by the settings window and followed by the watcher.
#pragma once

#include <QString>

#include "platform/Outcome.h"

namespace zeto {

struct IdleStartChoice {
    // Minutes of no input before the screen saver starts.
    static constexpr int kMinimumMinutes = 1;
    static constexpr int kMaximumMinutes = 180;
    static constexpr int kDefaultMinutes = 10;

    bool Enabled = false;
    int WaitMinutes = kDefaultMinutes;

    bool operator==(const IdleStartChoice&) const = default;
};

// Off after the default wait unless the file says otherwise; a wait outside 1 to 180 minutes reads
// as the default.
IdleStartChoice ReadIdleStartChoice(const QString& configurationFile);

// Writes the choice, keeping the rest of the configuration file, in one atomic replace. Fails,
// with the reason, when the file cannot be read whole or replaced; it is then as it was.
Outcome WriteIdleStartChoice(const QString& configurationFile, const IdleStartChoice& choice);

}  // namespace zeto
