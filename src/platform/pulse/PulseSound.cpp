// Sound output through PulseAudio, files decoded by libsndfile.
#include "platform/pulse/PulseSound.h"

#include "platform/pulse/PulseStream.h"
#include "platform/pulse/SoundFile.h"
#include "platform/pulse/SoundLog.h"
#include "platform/pulse/SoundThread.h"

namespace zeto {

Q_LOGGING_CATEGORY(soundLog, "zeto.sound", QtWarningMsg)

PulseSound::PulseSound() = default;

// Defined where SoundThread is complete, so `thread_` can be destroyed here; SoundThread's
// destructor wakes and joins its thread.
PulseSound::~PulseSound() = default;

std::unique_ptr<SoundFile> PulseSound::OpenPlayable(const QString& path) {
    std::unique_ptr<SoundFile> sound = SoundFile::Open(path);
    // A file libsndfile decodes but no stream can take, such as one with more than PA_CHANNELS_MAX
    // channels, is refused, so Length and Start agree.
    if (sound != nullptr && !PulseStream::TakesFormat(sound->Rate(), sound->Channels())) {
        qCInfo(soundLog) << "no sound format for" << sound->Rate() << "Hz," << sound->Channels()
                         << "channels";
        return nullptr;
    }
    return sound;
}

std::optional<int> PulseSound::Length(const QString& path) {
    const std::unique_ptr<SoundFile> sound = OpenPlayable(path);
    if (sound == nullptr) {
        return std::nullopt;
    }
    return sound->Milliseconds();
}

std::optional<int> PulseSound::Start(const QString& path) {
    // Stopped even when this sound is then refused, so Playing no longer reports the old one.
    Stop();
    // Only the header is read here; the sound thread opens the file again to play it.
    const std::unique_ptr<SoundFile> sound = OpenPlayable(path);
    if (sound == nullptr) {
        return std::nullopt;
    }
    if (thread_ == nullptr) {
        thread_ = std::make_unique<SoundThread>();
    }
    // False while a connection is still being made, or when the open one has another format; the
    // second case asks the thread to connect.
    if (!thread_->Play(path, sound->Rate(), sound->Channels())) {
        return std::nullopt;
    }
    // From the header read here, not from the thread's own opening.
    return sound->Milliseconds();
}

bool PulseSound::Playing() {
    return thread_ != nullptr && thread_->Playing();
}

void PulseSound::Stop() {
    if (thread_ != nullptr) {
        thread_->Stop();
    }
}

}  // namespace zeto
