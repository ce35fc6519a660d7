// Sound output through the PulseAudio simple API, files decoded by libsndfile.
#include "platform/pulse/PulseSound.h"

#include <fcntl.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/CaseInsensitivePath.h"
#include "platform/RegularFile.h"

namespace zeto {

namespace {

// Quiet unless asked for (QT_LOGGING_RULES="zeto.sound.info=true"): a run without a sound server
// would report every character.
Q_LOGGING_CATEGORY(soundLog, "zeto.sound", QtWarningMsg)

// The server's buffer for our stream. Its default (2 s) makes the drain at the end of each sound
// wait far past the sound's end; a few tens of ms keep the pause between two sounds short.
constexpr pa_usec_t kBufferUsec = 30'000;
// Audio handed over per write; `keepPlaying` runs between writes.
constexpr int kChunksPerSecond = 50;

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

// The file a sound's path names, opened for decoding; null when it is none. `found` gets the
// file's real name.
SoundFile OpenSoundFile(const QString& path, SF_INFO& info, QString& found) {
    found = CaseInsensitivePath(path);
    // A FIFO or device under a sound's name would block the run or never end.
    if (!IsRegularFile(found)) {
        return nullptr;
    }
    SoundFile file(sf_open(QFile::encodeName(found).constData(), SFM_READ, &info));
    if (!file) {
        qCInfo(soundLog) << "cannot decode" << found << ":" << sf_strerror(nullptr);
    }
    return file;
}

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

pa_sample_spec StreamFormat(int rate, int channels) {
    return {PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(channels)};
}

// The formats a stream can be opened for.
bool IsPlayableFormat(int rate, int channels) {
    const pa_sample_spec spec = StreamFormat(rate, channels);
    return channels > 0 && channels <= static_cast<int>(PA_CHANNELS_MAX) &&
           pa_sample_spec_valid(&spec) != 0;
}

}  // namespace

PulseSound::PulseSound(std::function<bool()> keepPlaying) : keepPlaying_(std::move(keepPlaying)) {}

PulseSound::~PulseSound() = default;

void PulseSound::ConnectionCloser::operator()(pa_simple* connection) const {
    pa_simple_free(connection);
}

std::optional<int> PulseSound::Length(const QString& path) {
    SF_INFO info{};
    QString found;
    const SoundFile file = OpenSoundFile(path, info, found);
    if (!file || !IsPlayableFormat(info.samplerate, info.channels)) {
        return std::nullopt;
    }
    const qint64 milliseconds =
        (qint64(info.frames) * 1000 + info.samplerate / 2) / info.samplerate;
    return static_cast<int>(std::min<qint64>(milliseconds, std::numeric_limits<int>::max()));
}

bool PulseSound::PlaySync(const QString& path) {
    SF_INFO info{};
    QString found;
    const SoundFile file = OpenSoundFile(path, info, found);
    if (!file) {
        return false;
    }
    if (!Connect(info.samplerate, info.channels, QFileInfo(found).fileName())) {
        return false;
    }
    const sf_count_t chunkFrames = std::max(1, info.samplerate / kChunksPerSecond);
    std::vector<float> chunk(static_cast<size_t>(chunkFrames) * info.channels);
    int error = 0;
    for (;;) {
        const sf_count_t frames = sf_readf_float(file.get(), chunk.data(), chunkFrames);
        if (frames <= 0) {
            break;
        }
        if (pa_simple_write(connection_.get(), chunk.data(),
                            static_cast<size_t>(frames) * info.channels * sizeof(float),
                            &error) < 0) {
            qCInfo(soundLog) << "playing" << found << "failed:" << pa_strerror(error);
            Disconnect();
            return false;
        }
        if (!keepPlaying_()) {
            if (pa_simple_flush(connection_.get(), &error) < 0) {
                Disconnect();
            }
            return true;
        }
    }
    if (pa_simple_drain(connection_.get(), &error) < 0) {
        qCInfo(soundLog) << "playing" << found << "failed:" << pa_strerror(error);
        Disconnect();
        return false;
    }
    return true;
}

bool PulseSound::Connect(int rate, int channels, const QString& streamName) {
    if (connection_ != nullptr && rate == rate_ && channels == channels_) {
        return true;
    }
    Disconnect();
    const pa_sample_spec spec = StreamFormat(rate, channels);
    if (!IsPlayableFormat(rate, channels)) {
        qCInfo(soundLog) << "no sound format for" << rate << "Hz," << channels << "channels";
        return false;
    }
    // Only the target length is ours; the server derives the rest from it.
    const auto byDefault = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffer{byDefault,
                                static_cast<uint32_t>(pa_usec_to_bytes(kBufferUsec, &spec)),
                                byDefault, byDefault, byDefault};
    int error = 0;
    {
        // The library writes why it could not connect on standard error, at every attempt: the
        // user reads that once, until a connection has worked again.
        std::optional<QuietStandardError> quiet;
        if (connectingFails_) {
            quiet.emplace();
        }
        // The stream keeps the name of the file that opened it: the simple API cannot rename it.
        connection_.reset(pa_simple_new(nullptr, "ZETO", PA_STREAM_PLAYBACK, nullptr,
                                        streamName.toUtf8().constData(), &spec, nullptr, &buffer,
                                        &error));
    }
    rate_ = rate;
    channels_ = channels;
    connectingFails_ = connection_ == nullptr;
    if (connection_ == nullptr) {
        qCInfo(soundLog) << "no sound server:" << pa_strerror(error);
        return false;
    }
    return true;
}

void PulseSound::Disconnect() {
    connection_.reset();
}

}  // namespace zeto
