// Reading the first field of a data text lazily, chunk by chunk.
#include "saver/DataText.h"

#include <utility>

#include "platform/RegularFile.h"

namespace zeto {

namespace {

// A comma or a line end closes an unquoted field, so only the first field of the text is ever
// produced.
bool EndsPlainField(QChar character) {
    return character == QLatin1Char(',') || character == QLatin1Char('\r') ||
           character == QLatin1Char('\n');
}

}  // namespace

DataText::DataText(qint64 chunkBytes) : chunkBytes_(chunkBytes) {}

// Only a regular file is read: a FIFO would block the run, a device never end.
void DataText::Open(const QString& path) {
    // Every read state is reset, so reopening starts a fresh text; a file that is not regular is
    // finished at once and reads as empty.
    file_ = std::make_unique<QFile>();
    decoder_ = TextDecoder();
    decoded_.clear();
    position_ = 0;
    pendingSpaces_ = 0;
    nextReady_ = false;
    state_ = FieldState::Start;
    if (!OpenRegularFile(path, *file_)) {
        Finish();
        return;
    }
    const std::optional<FileVersion> version = VersionOf(*file_);
    // When the file's version matches the one whose first chunk was kept, that chunk is replayed
    // from memory and reading resumes right after it.
    readKeptStart_ = version && version == keptVersion_ && !keptStart_.isEmpty() &&
                     file_->seek(keptStart_.size());
    if (!readKeptStart_) {
        keptVersion_ = version;
        keptStart_.clear();
    }
}

bool DataText::AtEnd() {
    if (!nextReady_) {
        Advance();
    }
    // An empty value means Finish was reached, since every value Advance hands out holds at least
    // one character.
    return next_.isEmpty();
}

QString DataText::Next() {
    if (!nextReady_) {
        Advance();
    }
    nextReady_ = false;
    return next_;
}

bool DataText::ReadChunk() {
    QByteArray bytes;
    if (std::exchange(readKeptStart_, false)) {
        bytes = keptStart_;
    } else {
        bytes = file_->read(chunkBytes_);
        // Only a chunk read from offset 0 ends at a position equal to its size, so only the file's
        // start is kept, and only when its version is known.
        if (keptVersion_ && file_->pos() == bytes.size()) {
            keptStart_ = bytes;
        }
    }
    // An empty read is the end: the decoder gives up whatever it still held.
    if (bytes.isEmpty()) {
        decoded_ += decoder_.Finish();
        return false;
    }
    decoded_ += decoder_.Decode(bytes);
    return true;
}

bool DataText::Available() {
    // A loop, because a chunk may decode to no characters; it returns false only when the file is
    // exhausted and nothing decoded remains.
    while (position_ >= decoded_.size()) {
        // Keep only what is still to be read, so memory stays at one chunk.
        decoded_.clear();
        position_ = 0;
        if (!ReadChunk() && decoded_.isEmpty()) {
            return false;
        }
    }
    return true;
}

void DataText::Finish() {
    state_ = FieldState::Done;
    file_.reset();
}

void DataText::TakeCharacter() {
    const QChar first = decoded_[position_++];
    next_ = QString(first);
    // A surrogate pair makes one character; its low half may arrive in the next chunk, which
    // Available fetches.
    if (first.isHighSurrogate() && Available() && Peek().isLowSurrogate()) {
        next_ += decoded_[position_++];
    }
}

void DataText::Advance() {
    nextReady_ = true;
    next_.clear();
    if (pendingSpaces_ > 0) {
        --pendingSpaces_;
        next_ = QStringLiteral(" ");
        return;
    }
    if (state_ == FieldState::Start) {
        while (Available() && Peek() == QLatin1Char(' ')) {
            ++position_;
        }
        if (!Available()) {
            Finish();
        } else if (Peek() == QLatin1Char('"')) {
            ++position_;
            state_ = FieldState::Quoted;
        } else {
            state_ = FieldState::Plain;
        }
    }
    switch (state_) {
        case FieldState::Quoted:
            // The first quote after the opening one ends the text.
            if (!Available() || Peek() == QLatin1Char('"')) {
                Finish();
                return;
            }
            TakeCharacter();
            return;
        case FieldState::Plain: {
            // Spaces count only when more of the field follows them.
            qint64 spaces = 0;
            while (Available() && Peek() == QLatin1Char(' ')) {
                ++position_;
                ++spaces;
            }
            if (!Available() || EndsPlainField(Peek())) {
                Finish();
                return;
            }
            // For "a   b": after "a" the three spaces give one space now, pendingSpaces_ = 2 gives
            // two more on the next calls, then "b"; spaces before a comma or the end are dropped.
            if (spaces > 0) {
                pendingSpaces_ = spaces - 1;
                next_ = QStringLiteral(" ");
                return;
            }
            TakeCharacter();
            return;
        }
        case FieldState::Start:
        case FieldState::Done:
            return;
    }
}

}  // namespace zeto
