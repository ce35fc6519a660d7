// Sound output through the PulseAudio simple API (also served by PipeWire), files decoded by
// libsndfile.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/Sound.h"

struct pa_simple;

namespace zeto {

class PulseSound : public Sound {
public:
    // `keepPlaying` runs between chunks of 20 ms of audio so the caller can handle its events; it
    // has to return well within those 20 ms on average, or the sound breaks up. Once it returns
    // false the sound in progress stops at once.
    explicit PulseSound(std::function<bool()> keepPlaying);
    ~PulseSound() override;

    // A sound cut short by `keepPlaying` counts as played.
    bool PlaySync(const QString& path) override;
    // From the file's frame count and rate; nothing for a file PlaySync would refuse unheard.
    std::optional<int> Length(const QString& path) override;

private:
    // Opens a connection for this format unless the open one already has it.
    bool Connect(int rate, int channels, const QString& streamName);
    void Disconnect();

    struct ConnectionCloser {
        void operator()(pa_simple* connection) const;
    };

    std::function<bool()> keepPlaying_;
    // Kept open between sounds: connecting again before every digit would put a gap between them.
    std::unique_ptr<pa_simple, ConnectionCloser> connection_;
    int rate_ = 0;
    int channels_ = 0;
    // The last attempt to connect failed.
    bool connectingFails_ = false;
};

}  // namespace zeto
