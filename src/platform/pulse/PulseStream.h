// One playback stream on a PulseAudio server, playing one sound file at a time on a thread of its
// own so that starting a sound never waits for it to be heard.
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/pulse/SoundFile.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace zeto {

class LoopDeadline;

class PulseStream {
public:
    // Whether a stream can be opened for sounds of this format.
    static bool TakesFormat(int rate, int channels);

    // Connects to the user's sound server and opens a stream for this format, named `name`;
    // null when no server can be reached, with PulseAudio's error code in `error`.
    static std::unique_ptr<PulseStream> Connect(int rate, int channels, const QString& name,
                                                int& error);
    // Silences the sound in progress and disconnects; no thread is left behind.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Still connected, with this format.
    bool Fits(int rate, int channels);

    // Plays `sound` (of this stream's format) to its end on the stream's thread and returns at
    // once. A sound still playing is stopped first.
    void Start(std::unique_ptr<SoundFile> sound);
    // The sound started last has not yet been played out.
    bool Playing() const { return playing_; }
    // Drops what is queued of the sound in progress and returns once its thread has ended.
    void Stop();

private:
    enum class Progress { Pending, Ready, Failed };

    PulseStream(int rate, int channels);
    // Connects with the loop locked.
    bool Open(const QString& name, int& error);
    // Waits on the loop until `progress` is no longer pending; false when connecting failed or
    // was `late`.
    bool AwaitReady(const std::function<Progress()>& progress, const bool& late, int& error);
    bool Alive();

    // These run on the sound's thread; all but Play with the loop locked.
    void Play(SoundFile& sound);
    // Neither stopped, nor stalled, nor disconnected.
    bool KeepsPlaying();
    // Queues `bytes` of samples as the server makes room, restarting `progress` as it takes them;
    // false when the sound cannot go on.
    bool Write(const float* samples, size_t bytes, LoopDeadline& progress);
    // Waits until the server has played out what it was given; false when it has not.
    bool Drain();
    // Ends a sound that could not go on: says why unless it was stopped, and drops what is queued.
    void Abandon();

    const int rate_;
    const int channels_;
    // libpulse runs the connection on this loop's thread; the context and stream, and what is
    // marked "loop" here, are used with the loop's lock held.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    // Loop: the server has taken no audio for too long.
    bool stalled_ = false;
    // Stop asks the sound's thread to end; set before the loop is signalled under its lock, so the
    // thread cannot miss it between looking and waiting.
    std::atomic<bool> interrupted_{false};
    std::atomic<bool> playing_{false};
    std::thread player_;
};

}  // namespace zeto
