// The thread that talks to the sound server for a PulseSound.
#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zeto {

class PulseStream;

// Connects, plays and waits on a thread of its own, so the thread asking for sounds never waits
// on the server: it only hands over requests and reads what the sound thread found.
class SoundThread {
public:
    SoundThread();
    // Asks the thread to end and joins it. Every wait of the thread ends when it is asked, and
    // what it then does (disconnecting, dropping what is queued) waits for no answer, so this
    // does not wait on a server that is stopped or hung.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Hands the wave file at `path` over to be played, stopping the sound in progress, when a
    // connection for sounds of this format is open, and says so. Otherwise has one made, unless
    // one is still being made, and says the sound did not start.
    bool Play(const QString& path, int rate, int channels);
    // The sound handed over last is still being heard.
    bool Playing() const;
    // Silences the sound in progress; returns at once.
    void Stop();

private:
    struct Format {
        int rate = 0;
        int channels = 0;
        bool operator==(const Format&) const = default;
    };
    enum class Link { Closed, Connecting, Open };

    // What the sound thread is asked to do next.
    struct Request {
        bool quit = false;
        std::optional<Format> connect;
        QString path;
        std::uint64_t sound = 0;
    };

    // On the asking thread: lets the sound thread look at its requests.
    void Wake();

    // On the sound thread.
    void Run();
    // The next request, once there is one; `stream` is dropped meanwhile when it fails.
    Request Await(std::unique_ptr<PulseStream>& stream);
    bool Requested() const;
    void Connect(Format format, std::unique_ptr<PulseStream>& stream);
    void Play(const Request& request, std::unique_ptr<PulseStream>& stream);
    void Close(std::unique_ptr<PulseStream>& stream);

    // Readable while requests wait; the sound thread's waits on the server end on it.
    const int wake_;

    mutable std::mutex mutex_;
    std::condition_variable requested_;
    // Under `mutex_`: asked of the sound thread...
    std::optional<Format> connectTo_;
    QString nextPath_;
    std::uint64_t nextSound_ = 0;
    // ...and found by it.
    Link link_ = Link::Closed;
    Format linkFormat_;

    // Sounds are numbered from 1 as they are handed over; `wanted_` is the one to be heard, 0
    // for none, and `finished_` the last one the sound thread is done with.
    std::uint64_t handedOver_ = 0;
    std::atomic<std::uint64_t> wanted_{0};
    std::atomic<std::uint64_t> finished_{0};
    std::atomic<bool> quitting_{false};

    std::thread thread_;
};

}  // namespace zeto
