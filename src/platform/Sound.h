// Sound output of the screen saver: one wave file at a time, played while the run goes on.
#pragma once

#include <QString>
#include <optional>

namespace zeto {

class Sound {
public:
    virtual ~Sound() = default;

    // Starts playing the wave file at `path` and returns at once with how long it plays, in
    // milliseconds; nothing when it cannot be played (no file, a file this output does not play,
    // no sound server). A sound still playing is stopped first.
    virtual std::optional<int> Start(const QString& path) = 0;
    // The sound started last is still being heard.
    virtual bool Playing() = 0;
    // Silences the sound in progress at once.
    virtual void Stop() = 0;

    // How long the wave file at `path` plays, in milliseconds, read from the file without playing
    // it; nothing when the file itself cannot be played (no file, not a sound this output plays).
    virtual std::optional<int> Length(const QString& path) = 0;
};

}  // namespace zeto
