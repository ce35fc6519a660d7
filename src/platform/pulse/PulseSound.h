// Sound output through PulseAudio (also served by PipeWire), files decoded by libsndfile.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/Sound.h"

namespace zeto {

class PulseStream;

class PulseSound : public Sound {
public:
    PulseSound();
    // Stops the sound in progress; no thread is left behind.
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    // Starts playing the wave file at `path` and returns at once with how long it plays, in
    // milliseconds; nothing when it cannot be played (no file, a file this output does not play,
    // no sound server). A sound still playing is stopped first.
    std::optional<int> Start(const QString& path) override;
    // The sound started last is still being heard (its samples not yet all played out).
    bool Playing() override;
    // Silences the sound in progress at once; nothing when none is.
    void Stop() override;

    // From the file's frame count and rate; nothing for a file Start would refuse unheard.
    std::optional<int> Length(const QString& path) override;

private:
    // Opens a stream for this format unless the open one is still connected with it.
    bool Connect(int rate, int channels, const QString& streamName);

    // Kept open between sounds: connecting again before every digit would put a gap between them.
    std::unique_ptr<PulseStream> stream_;
    // The last attempt to connect failed.
    bool connectingFails_ = false;
};

}  // namespace zeto
