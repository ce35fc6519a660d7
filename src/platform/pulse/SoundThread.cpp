// A thread of its own that connects to the sound server and plays there.
#include "platform/pulse/SoundThread.h"

#include <pulse/error.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

#include "platform/TerminationSignalsBlocked.h"
#include "platform/pulse/PulseStream.h"
#include "platform/pulse/SoundFile.h"
#include "platform/pulse/SoundLog.h"

namespace zeto {

namespace {

// The library says on standard error why it cannot connect, at every attempt, and a run tries
// every sound many times: the user reads it once, until a connection has worked again.
std::atomic<bool> connectingFails{false};

}  // namespace

SoundThread::SoundThread() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // Without a way to wake it, the thread could not be stopped while it waits on the server.
    if (wake_ < 0) {
        qCInfo(soundLog) << "no sound: no descriptor to wake the sound thread";
        return;
    }
    const TerminationSignalsBlocked onlyTheMainThreadTakesThem;
    thread_ = std::thread([this] { Run(); });
}

SoundThread::~SoundThread() {
    quitting_ = true;
    if (thread_.joinable()) {
        Wake();
        thread_.join();
    }
    if (wake_ >= 0) {
        close(wake_);
    }
}

bool SoundThread::Play(const QString& path, int rate, int channels) {
    if (!thread_.joinable()) {
        return false;
    }
    const Format format{rate, channels};
    bool handedOver = false;
    {
        const std::lock_guard lock(mutex_);
        // A connection still being made is not one that works: the try fails, and a server that
        // never answers costs the tries it takes, not a wait.
        if (link_ == Link::Connecting) {
            return false;
        }
        if (link_ == Link::Open && linkFormat_ == format) {
            nextPath_ = path;
            nextSound_ = ++handedOver_;
            wanted_ = nextSound_;
            handedOver = true;
        } else {
            connectTo_ = format;
            link_ = Link::Connecting;
        }
    }
    Wake();
    return handedOver;
}

bool SoundThread::Playing() const {
    const std::uint64_t wanted = wanted_;
    return wanted != 0 && finished_ < wanted;
}

void SoundThread::Stop() {
    if (wanted_.exchange(0) != 0) {
        Wake();
    }
}

void SoundThread::Wake() {
    // Taken and given back, so the sound thread cannot miss what changed between looking at its
    // requests and waiting for them.
    { const std::lock_guard lock(mutex_); }
    requested_.notify_all();
    eventfd_write(wake_, 1);
}

void SoundThread::Run() {
    std::unique_ptr<PulseStream> stream;
    for (;;) {
        const Request request = Await(stream);
        if (request.quit) {
            return;
        }
        if (request.connect) {
            Connect(*request.connect, stream);
        }
        if (request.sound != 0) {
            Play(request, stream);
        }
    }
}

bool SoundThread::Requested() const {
    return quitting_ || connectTo_ || nextSound_ != 0;
}

SoundThread::Request SoundThread::Await(std::unique_ptr<PulseStream>& stream) {
    for (;;) {
        if (stream != nullptr) {
            // A connection that fails meanwhile is closed at once, so the next try reconnects.
            stream->WaitFor([this] {
                const std::lock_guard lock(mutex_);
                return Requested();
            });
            if (!stream->Usable()) {
                Close(stream);
            }
        }
        std::unique_lock lock(mutex_);
        if (stream == nullptr) {
            requested_.wait(lock, [this] { return Requested(); });
        }
        if (Requested()) {
            return {quitting_, std::exchange(connectTo_, std::nullopt), nextPath_,
                    std::exchange(nextSound_, 0)};
        }
    }
}

void SoundThread::Connect(Format format, std::unique_ptr<PulseStream>& stream) {
    stream.reset();
    int error = 0;
    stream = PulseStream::Connect(
        format.rate, format.channels, wake_, connectingFails, [this] { return quitting_.load(); },
        error);
    connectingFails = stream == nullptr;
    if (stream == nullptr && !quitting_) {
        qCInfo(soundLog) << "no sound server:" << pa_strerror(error);
    }
    const std::lock_guard lock(mutex_);
    link_ = stream != nullptr ? Link::Open : Link::Closed;
    linkFormat_ = format;
}

void SoundThread::Play(const Request& request, std::unique_ptr<PulseStream>& stream) {
    const std::uint64_t number = request.sound;
    if (stream != nullptr && wanted_ == number) {
        // Opened here, so the file and its decoder stay on the thread that reads them.
        const std::unique_ptr<SoundFile> sound = SoundFile::Open(request.path);
        if (sound != nullptr && stream->Fits(sound->Rate(), sound->Channels())) {
            stream->Play(*sound, [this, number] { return quitting_ || wanted_ != number; });
        }
        // A server that stopped taking sound is not handed the next one: that is tried afresh.
        if (!stream->Usable()) {
            Close(stream);
        }
    }
    finished_ = number;
}

void SoundThread::Close(std::unique_ptr<PulseStream>& stream) {
    stream.reset();
    const std::lock_guard lock(mutex_);
    if (link_ == Link::Open) {
        link_ = Link::Closed;
    }
}

}  // namespace zeto
