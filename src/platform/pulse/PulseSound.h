// Sound output through PulseAudio (also served by PipeWire), files decoded by libsndfile.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/Sound.h"

namespace zeto {

class SoundFile;
class SoundThread;

class PulseSound : public Sound {
public:
    PulseSound();
    // Stops the sound in progress; no thread is left behind.
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    // Hands the wave file at `path` to the sound thread and returns at once with how long it
    // plays, in milliseconds, when a connection to the sound server for its format is open;
    // nothing when the file cannot be played, or no such connection is open yet (one is then
    // made on the sound thread, for a later try). A sound still playing is stopped first.
    std::optional<int> Start(const QString& path) override;
    // The sound started last is still being heard (its samples not yet all played out).
    bool Playing() override;
    // Silences the sound in progress; returns at once.
    void Stop() override;

    // From the file's frame count and rate; nothing for a file Start would refuse unheard.
    std::optional<int> Length(const QString& path) override;

private:
    // The file at `path`, when it is a sound a stream can play.
    static std::unique_ptr<SoundFile> OpenPlayable(const QString& path);

    // Made at the first sound played: a copy that only measures sounds has no thread.
    std::unique_ptr<SoundThread> thread_;
};

}  // namespace zeto
