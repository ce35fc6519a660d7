// A sound file from outside, opened for decoding by libsndfile.
#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <memory>

struct sf_private_tag;

namespace zeto {

class SoundFile {
public:
    // The file `path` names (letter case aside), ready to decode; null when it is no regular
    // file or libsndfile cannot decode it. Only the header is read.
    static std::unique_ptr<SoundFile> Open(const QString& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    // How long it plays, in milliseconds (at most the largest int).
    int Milliseconds() const;
    // The file's own name, without its folder.
    QString Name() const { return name_; }

    // Decodes up to `frames` frames into `samples` (interleaved, full scale ±1); 0 at the end.
    qint64 Read(float* samples, qint64 frames);

private:
    SoundFile() = default;

    // The open file the decoder reads from; a FIFO put in its place never blocks the open.
    QFile file_;
    QString name_;
    sf_private_tag* decoder_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    qint64 frames_ = 0;
};

}  // namespace zeto
