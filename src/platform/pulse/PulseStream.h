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
struct pa_mainloop_api;
struct pa_time_event;
struct timeval;

namespace zeto {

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
    // took too long.
    bool AwaitReady(const std::function<Progress()>& progress, int& error);
    static void OnConnectingTooLong(pa_mainloop_api*, pa_time_event*, const timeval*, void* stream);
    bool Alive();
    // These run on the sound's thread; Write and Drain with the loop locked.
    void Play(SoundFile& sound);
    // False when interrupted or the connection failed.
    bool Write(const float* samples, size_t bytes);
    // Waits until the server has played out what it was given.
    void Drain();

    const int rate_;
    const int channels_;
    // libpulse runs the connection on this loop's thread; the context and stream are used with the
    // loop's lock held.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    // Set on the loop's thread, with its lock held, once connecting has taken too long.
    bool connectingTooLong_ = false;
    // Stop asks the sound's thread to end; set before the loop is signalled under its lock, so the
    // thread cannot miss it between looking and waiting.
    std::atomic<bool> interrupted_{false};
    std::atomic<bool> playing_{false};
    std::thread player_;
};

}  // namespace zeto
