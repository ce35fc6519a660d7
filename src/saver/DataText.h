// The text a cycle shows: the first text field of a data file, read as the display consumes it,
// so a file of any size starts at once and never sits whole in memory.
#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

namespace zeto {

// The field follows the rule of settings files: leading spaces skipped, a double-quoted field up
// to the next double quote, otherwise up to the next comma or line end without the spaces just
// before it. Characters are Unicode code points. The first chunk of a file is kept: opened again
// unchanged, as every cycle of a record opens it, the file is read only past it.
class DataText {
public:
    // A grid on a large screen shows some thousand characters: a few reads, little memory.
    static constexpr qint64 kChunkBytes = 16 * 1024;

    DataText() = default;
    // Reads the file `chunkBytes` at a time instead.
    explicit DataText(qint64 chunkBytes);

    // Starts reading `path` from its beginning; a file that cannot be opened, or is not a regular
    // file, reads as empty.
    void Open(const QString& path);

    // True once every character of the field has been handed out.
    bool AtEnd();
    // The next character; empty once the field has ended.
    QString Next();

private:
    enum class FieldState { Start, Plain, Quoted, Done };

    // Makes the next decoded UTF-16 unit available; false at the end of the file.
    bool Available();
    QChar Peek() const { return decoded_[position_]; }
    // Decodes the next chunk of the file into the buffer.
    bool ReadChunk();
    // Finds the next character of the field, or ends it.
    void Advance();
    void TakeCharacter();
    // The field is complete: nothing more is read and the file is closed.
    void Finish();

    qint64 chunkBytes_ = kChunkBytes;
    std::unique_ptr<QFile> file_;
    // The first chunk of the file of `keptVersion_`, and whether it is to be read from here next.
    QByteArray keptStart_;
    std::optional<FileVersion> keptVersion_;
    bool readKeptStart_ = false;
    TextDecoder decoder_;
    QString decoded_;
    qsizetype position_ = 0;
    FieldState state_ = FieldState::Done;
    qint64 pendingSpaces_ = 0;
    QString next_;
    bool nextReady_ = false;
};

}  // namespace zeto
