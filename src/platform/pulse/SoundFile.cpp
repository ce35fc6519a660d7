// Decoding sound files with libsndfile from files opened only when regular.
#include "platform/pulse/SoundFile.h"

#include <sndfile.h>

#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "platform/CaseInsensitivePath.h"
#include "platform/RegularFile.h"
#include "platform/pulse/SoundLog.h"

namespace zeto {

std::unique_ptr<SoundFile> SoundFile::Open(const QString& path) {
    std::unique_ptr<SoundFile> sound(new SoundFile);
    const QString found = CaseInsensitivePath(path);
    if (!OpenRegularFile(found, sound->file_)) {
        return nullptr;
    }
    SF_INFO info{};
    // SF_FALSE leaves the descriptor to `file_`; the destructor body closes the decoder before
    // members are destroyed, so `file_` closes it afterwards.
    sound->decoder_ = sf_open_fd(sound->file_.handle(), SFM_READ, &info, SF_FALSE);
    if (sound->decoder_ == nullptr) {
        // With a null handle, sf_strerror reports why the last open failed.
        qCInfo(soundLog) << "cannot decode" << found << ":" << sf_strerror(nullptr);
        return nullptr;
    }
    sound->name_ = QFileInfo(found).fileName();
    sound->rate_ = info.samplerate;
    sound->channels_ = info.channels;
    sound->frames_ = info.frames;
    return sound;
}

SoundFile::~SoundFile() {
    if (decoder_ != nullptr) {
        sf_close(decoder_);
    }
}

int SoundFile::Milliseconds() const {
    if (rate_ <= 0) {
        return 0;
    }
    // Keeps `frames * 1000 + rate_ / 2` inside qint64.
    const qint64 limit = (std::numeric_limits<qint64>::max() - rate_) / 1000;
    // Rounds to the nearest millisecond: 88200 frames at 44100 Hz give (88200000 + 22050) / 44100
    // = 2000.
    const qint64 milliseconds = (std::min(frames_, limit) * 1000 + rate_ / 2) / rate_;
    return static_cast<int>(std::min<qint64>(milliseconds, std::numeric_limits<int>::max()));
}

qint64 SoundFile::Read(float* samples, qint64 frames) {
    // A negative count from the decoder is reported as 0, the end of the sound.
    return std::max<qint64>(0, sf_readf_float(decoder_, samples, frames));
}

}  // namespace zeto
