// A PulseAudio playback stream driven by libpulse's threaded main loop, fed by the sound thread.
#include "platform/pulse/PulseStream.h"

#include <fcntl.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/pulse/LoopHelpers.h"
#include "platform/pulse/SoundLog.h"

namespace zeto {

namespace {

// The server's buffer for our stream. Its default (2 s) makes the drain at the end of each sound
// wait far past the sound's end; a few tens of ms keep the pause between two sounds short.
constexpr pa_usec_t kBufferUsec = 30'000;
// Audio decoded at a time.
constexpr int kChunksPerSecond = 50;
// A server that takes the connection but does not answer (stopped, or hung) is given up on after
// this; libpulse itself would wait half a minute.
constexpr pa_usec_t kConnectingUsec = 2'000'000;
// A server that stops taking audio for this long ends the sound, so that it is not taken for
// playing for ever. Well above the 2 s an idle null sink takes to report a drained stream.
constexpr pa_usec_t kStalledUsec = 5'000'000;

pa_sample_spec StreamFormat(int rate, int channels) {
    return {PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(channels)};
}

// libpulse's callbacks only wake whoever waits on the loop, which then looks at the states.
void WakeOnContext(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}
void WakeOnStream(pa_stream*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}
void WakeOnRoom(pa_stream*, size_t, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}
void WakeOnDone(pa_stream*, int, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

// The thread asking for sounds wrote to the wake descriptor: let whoever waits look again.
void WakeOnRequest(pa_mainloop_api*, pa_io_event*, int wake, pa_io_event_flags_t, void* loop) {
    eventfd_t requests = 0;
    eventfd_read(wake, &requests);
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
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

// Sends a request whose answer nobody waits for.
void Forget(pa_operation* operation) {
    if (operation != nullptr) {
        pa_operation_unref(operation);
    }
}

}  // namespace

bool PulseStream::TakesFormat(int rate, int channels) {
    const pa_sample_spec spec = StreamFormat(rate, channels);
    return channels > 0 && channels <= static_cast<int>(PA_CHANNELS_MAX) &&
           pa_sample_spec_valid(&spec) != 0;
}

PulseStream::PulseStream(int rate, int channels) : rate_(rate), channels_(channels) {}

std::unique_ptr<PulseStream> PulseStream::Connect(int rate, int channels, int wake, bool quietly,
                                                  const std::function<bool()>& quitting,
                                                  int& error) {
    std::unique_ptr<PulseStream> stream(new PulseStream(rate, channels));
    if (!stream->Open(wake, quietly, quitting, error)) {
        return nullptr;
    }
    return stream;
}

bool PulseStream::Open(int wake, bool quietly, const std::function<bool()>& quitting, int& error) {
    error = PA_ERR_INTERNAL;
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr || pa_threaded_mainloop_start(loop_) < 0) {
        return false;
    }
    LoopLock lock(loop_);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    wakeEvent_ = api->io_new(api, wake, PA_IO_EVENT_INPUT, WakeOnRequest, loop_);
    // A stream whose waits a request could not end would hold up whoever stops it.
    if (wakeEvent_ == nullptr) {
        return false;
    }
    {
        // Only the library's own calls, not the wait for the server: the other threads' lines
        // go on being written meanwhile.
        std::optional<QuietStandardError> quiet;
        if (quietly) {
            quiet.emplace();
        }
        context_ = pa_context_new(api, "ZETO");
        if (context_ == nullptr) {
            return false;
        }
        pa_context_set_state_callback(context_, WakeOnContext, loop_);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
            error = pa_context_errno(context_);
            return false;
        }
    }
    bool late = false;
    const LoopDeadline deadline(loop_, context_, kConnectingUsec, late);
    if (!AwaitReady(
            [this] {
                const pa_context_state_t state = pa_context_get_state(context_);
                return state == PA_CONTEXT_READY   ? Progress::Ready
                       : PA_CONTEXT_IS_GOOD(state) ? Progress::Pending
                                                   : Progress::Failed;
            },
            late, quitting, error)) {
        return false;
    }

    const pa_sample_spec spec = StreamFormat(rate_, channels_);
    // Renamed after each sound it plays.
    stream_ = pa_stream_new(context_, "ZETO", &spec, nullptr);
    if (stream_ == nullptr) {
        error = pa_context_errno(context_);
        return false;
    }
    pa_stream_set_state_callback(stream_, WakeOnStream, loop_);
    pa_stream_set_write_callback(stream_, WakeOnRoom, loop_);
    // Only the target length is ours; the server derives the rest from it.
    const auto byDefault = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffer{byDefault,
                                static_cast<uint32_t>(pa_usec_to_bytes(kBufferUsec, &spec)),
                                byDefault, byDefault, byDefault};
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        error = pa_context_errno(context_);
        return false;
    }
    return AwaitReady(
        [this] {
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            return state == PA_STREAM_READY   ? Progress::Ready
                   : PA_STREAM_IS_GOOD(state) ? Progress::Pending
                                              : Progress::Failed;
        },
        late, quitting, error);
}

bool PulseStream::AwaitReady(const std::function<Progress()>& progress, const bool& late,
                             const std::function<bool()>& quitting, int& error) {
    for (;;) {
        switch (progress()) {
            case Progress::Ready:
                return true;
            case Progress::Failed:
                error = pa_context_errno(context_);
                return false;
            case Progress::Pending:
                break;
        }
        if (late || quitting()) {
            error = PA_ERR_TIMEOUT;
            return false;
        }
        pa_threaded_mainloop_wait(loop_);
    }
}

PulseStream::~PulseStream() {
    if (loop_ == nullptr) {
        return;
    }
    {
        LoopLock lock(loop_);
        if (wakeEvent_ != nullptr) {
            pa_threaded_mainloop_get_api(loop_)->io_free(wakeEvent_);
        }
        if (stream_ != nullptr) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_set_write_callback(stream_, nullptr, nullptr);
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_ != nullptr) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

bool PulseStream::Alive() {
    return pa_context_get_state(context_) == PA_CONTEXT_READY &&
           pa_stream_get_state(stream_) == PA_STREAM_READY;
}

bool PulseStream::Fits(int rate, int channels) {
    return rate == rate_ && channels == channels_ && Usable();
}

bool PulseStream::Usable() {
    LoopLock lock(loop_);
    return !stalled_ && Alive();
}

void PulseStream::WaitFor(const std::function<bool()>& news) {
    LoopLock lock(loop_);
    while (!news() && !stalled_ && Alive()) {
        pa_threaded_mainloop_wait(loop_);
    }
}

bool PulseStream::KeepsPlaying(const std::function<bool()>& interrupted) {
    return !interrupted() && !stalled_ && Alive();
}

void PulseStream::Play(SoundFile& sound, const std::function<bool()>& interrupted) {
    const qint64 chunkFrames = std::max(1, rate_ / kChunksPerSecond);
    std::vector<float> chunk(static_cast<size_t>(chunkFrames) * channels_);
    std::optional<LoopDeadline> progress;
    {
        LoopLock lock(loop_);
        // The server lists the stream under the name of the sound it plays.
        Forget(pa_stream_set_name(stream_, sound.Name().toUtf8().constData(), nullptr, nullptr));
        progress.emplace(loop_, context_, kStalledUsec, stalled_);
    }
    for (;;) {
        // Decoded without the lock, which the loop's thread needs to take in what the server says.
        const qint64 frames = sound.Read(chunk.data(), chunkFrames);
        LoopLock lock(loop_);
        const bool ended = frames == 0;
        const bool fine =
            ended ? Drain(interrupted)
                  : Write(chunk.data(), static_cast<size_t>(frames) * channels_ * sizeof(float),
                          *progress, interrupted);
        if (!fine) {
            Abandon(interrupted());
        }
        if (ended || !fine) {
            progress.reset();
            return;
        }
    }
}

bool PulseStream::Write(const float* samples, size_t bytes, LoopDeadline& progress,
                        const std::function<bool()>& interrupted) {
    const size_t frameBytes = channels_ * sizeof(float);
    const auto* next = reinterpret_cast<const char*>(samples);
    while (bytes > 0) {
        size_t room = 0;
        while (KeepsPlaying(interrupted) && (room = pa_stream_writable_size(stream_)) == 0) {
            pa_threaded_mainloop_wait(loop_);
        }
        if (!KeepsPlaying(interrupted) || room == static_cast<size_t>(-1)) {
            return false;
        }
        // Whole frames only; the server takes a little more than it asked for.
        const size_t piece = std::min(bytes, std::max(frameBytes, room - room % frameBytes));
        if (pa_stream_write(stream_, next, piece, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            return false;
        }
        progress.Restart();
        next += piece;
        bytes -= piece;
    }
    return true;
}

bool PulseStream::Drain(const std::function<bool()>& interrupted) {
    pa_operation* drain = pa_stream_drain(stream_, WakeOnDone, loop_);
    if (drain == nullptr) {
        return false;
    }
    while (KeepsPlaying(interrupted) && pa_operation_get_state(drain) == PA_OPERATION_RUNNING) {
        pa_threaded_mainloop_wait(loop_);
    }
    const bool drained = pa_operation_get_state(drain) == PA_OPERATION_DONE;
    if (!drained) {
        pa_operation_cancel(drain);
    }
    pa_operation_unref(drain);
    return drained;
}

void PulseStream::Abandon(bool interrupted) {
    if (!interrupted) {
        qCInfo(soundLog) << "playing failed:"
                         << (stalled_ ? "the sound server stopped taking sound"
                                      : pa_strerror(pa_context_errno(context_)));
    }
    // A server that comes back does not play the rest of it.
    if (Alive()) {
        Forget(pa_stream_flush(stream_, nullptr, nullptr));
    }
}

}  // namespace zeto
