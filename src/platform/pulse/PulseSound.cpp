// Sound output through PulseAudio, files decoded by libsndfile.
#include "platform/pulse/PulseSound.h"

#include <fcntl.h>
#include <pulse/error.h>
#include <unistd.h>

#include <utility>

#include "platform/pulse/PulseStream.h"
#include "platform/pulse/SoundFile.h"
#include "platform/pulse/SoundLog.h"

namespace zeto {

Q_LOGGING_CATEGORY(soundLog, "zeto.sound", QtWarningMsg)

namespace {

// Standard error goes nowhere while this lives.
class QuietStandardError {
public:
    QuietStandardError() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            ::close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

PulseSound::PulseSound() = default;

PulseSound::~PulseSound() = default;

std::optional<int> PulseSound::Length(const QString& path) {
    const std::unique_ptr<SoundFile> sound = SoundFile::Open(path);
    if (sound == nullptr || !PulseStream::TakesFormat(sound->Rate(), sound->Channels())) {
        return std::nullopt;
    }
    return sound->Milliseconds();
}

std::optional<int> PulseSound::Start(const QString& path) {
    Stop();
    std::unique_ptr<SoundFile> sound = SoundFile::Open(path);
    if (sound == nullptr || !Connect(sound->Rate(), sound->Channels(), sound->Name())) {
        return std::nullopt;
    }
    const int milliseconds = sound->Milliseconds();
    stream_->Start(std::move(sound));
    return milliseconds;
}

bool PulseSound::Playing() {
    return stream_ != nullptr && stream_->Playing();
}

void PulseSound::Stop() {
    if (stream_ != nullptr) {
        stream_->Stop();
    }
}

bool PulseSound::Connect(int rate, int channels, const QString& streamName) {
    if (stream_ != nullptr && stream_->Fits(rate, channels)) {
        return true;
    }
    stream_.reset();
    if (!PulseStream::TakesFormat(rate, channels)) {
        qCInfo(soundLog) << "no sound format for" << rate << "Hz," << channels << "channels";
        return false;
    }
    int error = 0;
    {
        // The library writes why it could not connect on standard error, at every attempt: the
        // user reads that once, until a connection has worked again.
        std::optional<QuietStandardError> quiet;
        if (connectingFails_) {
            quiet.emplace();
        }
        stream_ = PulseStream::Connect(rate, channels, streamName, error);
    }
    connectingFails_ = stream_ == nullptr;
    if (stream_ == nullptr) {
        qCInfo(soundLog) << "no sound server:" << pa_strerror(error);
        return false;
    }
    return true;
}

}  // namespace zeto
