// Private profile (INI) files: case-insensitive sections and keys, writes that keep the rest.
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

namespace zeto {

// Room for a value of 4095 bytes and its terminating NUL: a Linux path is up to 4096 bytes.
inline constexpr int kProfileValueBufferSize = 4096;

// A profile file read once into memory: values are looked up and set there, and the file is
// written back whole with one atomic replace. Each line is decoded on its own (UTF-8 when it is
// valid UTF-8, else CP932), so one line in another encoding, or in none, garbles no other. Lines
// the program does not change (comments, unknown keys, entries it did not use, line endings) are
// written back as the bytes they were read as; a changed or new line is written in the file's
// encoding (CP932 when a line read cleanly as CP932, else UTF-8) where every character fits it.
class ProfileDocument {
public:
    // Far above any real list; larger files are read only this far and never written back.
    static constexpr qsizetype kReadLimit = 64 * 1024 * 1024;

    enum class LoadStatus {
        Read,      // the whole file, or none: a missing file (or a folder, FIFO or device) is empty
        TooLarge,  // only the first kReadLimit bytes, without the line cut there; Save refuses
        Failed,    // the file exists but cannot be read; saving would lose it, so Save refuses
    };

    static ProfileDocument Load(const QString& path);
    // The document the whole file `bytes` holds; Save writes it to `path`.
    static ProfileDocument FromBytes(const QString& path, QByteArrayView bytes);

    LoadStatus Status() const { return status_; }

    // The value of `key` in `section`: blanks around it and one pair of enclosing double quotes
    // removed. Only the first section of a name counts, and in it the first key of a name.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // The value, or `defaultValue` when the section or key is missing, cut to bufferSize - 1
    // bytes of the file's encoding, never inside a character.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue,
                       int bufferSize = kProfileValueBufferSize) const;

    // The leading decimal number (optional sign) of the value, clamped to the int range; 0 when
    // the value does not start with one, `defaultValue` when the value is missing or empty.
    int ReadInt(const QString& section, const QString& key, int defaultValue) const;

    // Sets `key` in `section`, adding the key after the section's last key, or the section at the
    // end. False, with nothing changed, when a name or the value cannot be stored in a profile
    // line.
    [[nodiscard]] bool SetString(const QString& section, const QString& key, const QString& value);

    // The whole file as text.
    QString Text() const;
    // The whole file as Save writes it.
    QByteArray Bytes() const;

    // Writes the document over its file in one atomic replace. A document read only in part, or
    // not at all, is not written: the file would lose what was not read.
    Outcome Save();

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        QString text;      // without its line ending
        QByteArray bytes;  // the text as read, or as it will be written once changed
        TextEncoding encoding = TextEncoding::Utf8;  // of bytes
        QString ending;                              // "\r\n", "\n", or empty for a last line
        LineKind kind = LineKind::Other;
        QString name;  // section or key name, blanks removed
    };
    // The lines from one section header up to the next; the first section holds the lines before
    // any header and has none.
    struct Section {
        std::vector<Line> lines;
        QHash<QString, std::size_t> keys;  // folded name -> first line of that name
        std::size_t insertAt = 0;          // after the last key line, or after the header
    };

    static void Classify(Line& line);
    void SetText(Line& line, const QString& text, TextPosition position) const;
    const Line* KeyLine(const QString& section, const QString& key) const;
    void AddLine(Line line);
    void InsertLine(std::size_t section, std::size_t at, const QString& text);
    QString LineEnding() const;

    QString path_;
    LoadStatus status_ = LoadStatus::Read;
    QString failure_;                             // why the file could not be read
    TextEncoding encoding_ = TextEncoding::Utf8;  // of new and changed lines
    std::vector<Section> sections_;
    QHash<QString, std::size_t> sectionIndex_;  // folded name -> first section of that name
};

}  // namespace zeto
