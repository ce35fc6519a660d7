// Sound output of the screen saver: one wave file at a time, played to its end.
#pragma once

#include <QString>
#include <optional>

namespace zeto {

class Sound {
public:
    virtual ~Sound() = default;

    // Plays the wave file at `path` and returns when it has finished; false when it could not be
    // played (no file, an unreadable file, no sound server).
    virtual bool PlaySync(const QString& path) = 0;

    // How long the wave file at `path` plays, in milliseconds, read from the file without playing
    // it; nothing when the file itself cannot be played (no file, not a sound this output plays).
    virtual std::optional<int> Length(const QString& path) = 0;
};

}  // namespace zeto
