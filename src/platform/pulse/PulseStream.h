// One playback stream on a PulseAudio server, made and used only on the sound thread: every wait
// in it also ends when the thread is woken through its wake descriptor.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/pulse/SoundFile.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_io_event;

namespace zeto {

class LoopDeadline;

class PulseStream {
public:
    // Whether a stream can be opened for sounds of this format.
    static bool TakesFormat(int rate, int channels);

    // Connects to the user's sound server and opens a stream for this format; null when no server
    // can be reached, when it does not answer within a bound, or when `quitting` says so as the
    // thread is woken, with PulseAudio's error code in `error`. `wake` is a descriptor that
    // becomes readable to wake the waiting thread (an eventfd, drained here). With `quietly`, what
    // the library says on standard error while connecting goes nowhere.
    static std::unique_ptr<PulseStream> Connect(int rate, int channels, int wake, bool quietly,
                                                const std::function<bool()>& quitting, int& error);
    // Disconnects; sends and waits for nothing.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Still connected, with this format, and the server took the last sound.
    bool Fits(int rate, int channels);
    // Still connected, and the server took the last sound.
    bool Usable();

    // Plays `sound` (of this stream's format) to its end, unless `interrupted` says otherwise as
    // the thread is woken; what is still queued then is dropped.
    void Play(SoundFile& sound, const std::function<bool()>& interrupted);
    // Waits until `news` holds or the stream is no longer usable.
    void WaitFor(const std::function<bool()>& news);

private:
    enum class Progress { Pending, Ready, Failed };

    PulseStream(int rate, int channels);
    bool Open(int wake, bool quietly, const std::function<bool()>& quitting, int& error);
    // Waits on the loop until `progress` is no longer pending; false when connecting failed, was
    // `late` or `quitting`.
    bool AwaitReady(const std::function<Progress()>& progress, const bool& late,
                    const std::function<bool()>& quitting, int& error);
    bool Alive();

    // These run with the loop locked, but for Play.
    // Neither interrupted, nor stalled, nor disconnected.
    bool KeepsPlaying(const std::function<bool()>& interrupted);
    // Queues `bytes` of samples as the server makes room, restarting `progress` as it takes them;
    // false when the sound cannot go on.
    bool Write(const float* samples, size_t bytes, LoopDeadline& progress,
               const std::function<bool()>& interrupted);
    // Waits until the server has played out what it was given; false when it has not.
    bool Drain(const std::function<bool()>& interrupted);
    // Ends a sound that could not go on: says why unless it was `interrupted`, and drops what is
    // queued.
    void Abandon(bool interrupted);

    const int rate_;
    const int channels_;
    // libpulse runs the connection on this loop's thread; the context, the stream and `stalled_`
    // are used with the loop's lock held.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_io_event* wakeEvent_ = nullptr;
    // The server took no audio for too long.
    bool stalled_ = false;
};

}  // namespace zeto
