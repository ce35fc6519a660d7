// A PulseAudio playback stream driven by libpulse's threaded main loop, fed by a thread per sound.
#include "platform/pulse/PulseStream.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/operation.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <vector>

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

pa_sample_spec StreamFormat(int rate, int channels) {
    return {PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(rate), static_cast<uint8_t>(channels)};
}

// Holds the main loop's lock while it lives.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) {
        pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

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

// Frees the timer that ends connecting, with the loop locked.
class ConnectingDeadline {
public:
    ConnectingDeadline(pa_mainloop_api* api, pa_time_event* event) : api_(api), event_(event) {}
    ~ConnectingDeadline() {
        if (event_ != nullptr) {
            api_->time_free(event_);
        }
    }
    ConnectingDeadline(const ConnectingDeadline&) = delete;
    ConnectingDeadline& operator=(const ConnectingDeadline&) = delete;

private:
    pa_mainloop_api* api_;
    pa_time_event* event_;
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

std::unique_ptr<PulseStream> PulseStream::Connect(int rate, int channels, const QString& name,
                                                  int& error) {
    std::unique_ptr<PulseStream> stream(new PulseStream(rate, channels));
    if (!stream->Open(name, error)) {
        return nullptr;
    }
    return stream;
}

bool PulseStream::Open(const QString& name, int& error) {
    error = PA_ERR_INTERNAL;
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr || pa_threaded_mainloop_start(loop_) < 0) {
        return false;
    }
    LoopLock lock(loop_);
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "ZETO");
    if (context_ == nullptr) {
        return false;
    }
    pa_context_set_state_callback(context_, WakeOnContext, loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        error = pa_context_errno(context_);
        return false;
    }
    const ConnectingDeadline deadline(
        pa_threaded_mainloop_get_api(loop_),
        pa_context_rttime_new(context_, pa_rtclock_now() + kConnectingUsec, OnConnectingTooLong,
                              this));
    if (!AwaitReady(
            [this] {
                const pa_context_state_t state = pa_context_get_state(context_);
                return state == PA_CONTEXT_READY   ? Progress::Ready
                       : PA_CONTEXT_IS_GOOD(state) ? Progress::Pending
                                                   : Progress::Failed;
            },
            error)) {
        return false;
    }

    const pa_sample_spec spec = StreamFormat(rate_, channels_);
    stream_ = pa_stream_new(context_, name.toUtf8().constData(), &spec, nullptr);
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
        error);
}

void PulseStream::OnConnectingTooLong(pa_mainloop_api*, pa_time_event*, const timeval*,
                                      void* stream) {
    auto* self = static_cast<PulseStream*>(stream);
    self->connectingTooLong_ = true;
    pa_threaded_mainloop_signal(self->loop_, 0);
}

bool PulseStream::AwaitReady(const std::function<Progress()>& progress, int& error) {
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
        if (connectingTooLong_) {
            error = PA_ERR_TIMEOUT;
            return false;
        }
        pa_threaded_mainloop_wait(loop_);
    }
}

PulseStream::~PulseStream() {
    Stop();
    if (loop_ == nullptr) {
        return;
    }
    {
        LoopLock lock(loop_);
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
    LoopLock lock(loop_);
    return rate == rate_ && channels == channels_ && Alive();
}

void PulseStream::Start(std::unique_ptr<SoundFile> sound) {
    Stop();
    {
        LoopLock lock(loop_);
        interrupted_ = false;
        // The server lists the stream under the name of the sound it plays.
        Forget(pa_stream_set_name(stream_, sound->Name().toUtf8().constData(), nullptr, nullptr));
    }
    playing_ = true;
    player_ = std::thread([this, sound = std::move(sound)] {
        Play(*sound);
        playing_ = false;
    });
}

void PulseStream::Stop() {
    if (!player_.joinable()) {
        return;
    }
    {
        LoopLock lock(loop_);
        interrupted_ = true;
        pa_threaded_mainloop_signal(loop_, 0);
    }
    player_.join();
}

void PulseStream::Play(SoundFile& sound) {
    const qint64 chunkFrames = std::max(1, rate_ / kChunksPerSecond);
    std::vector<float> chunk(static_cast<size_t>(chunkFrames) * channels_);
    for (;;) {
        // Decoded without the lock, so that Stop never waits for the disk.
        const qint64 frames = sound.Read(chunk.data(), chunkFrames);
        LoopLock lock(loop_);
        if (frames == 0) {
            Drain();
            return;
        }
        if (!Write(chunk.data(), static_cast<size_t>(frames) * channels_ * sizeof(float))) {
            return;
        }
    }
}

bool PulseStream::Write(const float* samples, size_t bytes) {
    const size_t frameBytes = channels_ * sizeof(float);
    const auto* next = reinterpret_cast<const char*>(samples);
    while (bytes > 0) {
        size_t room = 0;
        while (!interrupted_ && Alive() && (room = pa_stream_writable_size(stream_)) == 0) {
            pa_threaded_mainloop_wait(loop_);
        }
        if (interrupted_) {
            Forget(pa_stream_flush(stream_, nullptr, nullptr));
            return false;
        }
        if (!Alive() || room == static_cast<size_t>(-1)) {
            qCInfo(soundLog) << "playing failed:" << pa_strerror(pa_context_errno(context_));
            return false;
        }
        // Whole frames only; the server takes a little more than it asked for.
        const size_t piece = std::min(bytes, std::max(frameBytes, room - room % frameBytes));
        if (pa_stream_write(stream_, next, piece, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            qCInfo(soundLog) << "playing failed:" << pa_strerror(pa_context_errno(context_));
            return false;
        }
        next += piece;
        bytes -= piece;
    }
    return true;
}

void PulseStream::Drain() {
    pa_operation* drain = pa_stream_drain(stream_, WakeOnDone, loop_);
    if (drain == nullptr) {
        qCInfo(soundLog) << "playing failed:" << pa_strerror(pa_context_errno(context_));
        return;
    }
    while (!interrupted_ && Alive() && pa_operation_get_state(drain) == PA_OPERATION_RUNNING) {
        pa_threaded_mainloop_wait(loop_);
    }
    if (pa_operation_get_state(drain) == PA_OPERATION_RUNNING) {
        pa_operation_cancel(drain);
        if (interrupted_) {
            Forget(pa_stream_flush(stream_, nullptr, nullptr));
        }
    }
    pa_operation_unref(drain);
}

}  // namespace zeto
