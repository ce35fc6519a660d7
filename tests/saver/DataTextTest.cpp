// The first field of a data text, read lazily.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>

#include "SaverFixture.h"
#include "saver/DataText.h"

namespace zeto::test {
namespace {

class DataTextTest : public SaverTest {
protected:
    // Writes the bytes to text.txt in the fixture's folder and reads them back with the given
    // chunk size.
    QStringList ReadAll(const QByteArray& bytes, qint64 chunkBytes = DataText::kChunkBytes) {
        return ReadPath(WriteFile(QStringLiteral("text.txt"), bytes), chunkBytes);
    }

    // Drains the field with Next until AtEnd, then checks that one more Next returns empty rather
    // than failing.
    static QStringList ReadPath(const QString& path, qint64 chunkBytes = DataText::kChunkBytes) {
        DataText text(chunkBytes);
        text.Open(path);
        QStringList characters;
        while (!text.AtEnd()) {
            characters << text.Next();
        }
        EXPECT_TRUE(text.Next().isEmpty()) << "past the end";
        return characters;
    }
};

struct FieldCase {
    const char* name;
    QByteArray bytes;
    QStringList characters;
};

// The field ends at the first comma, CR or LF outside quotes. Leading spaces are skipped, spaces
// just before the end are dropped, and inner spaces are kept. An opening quote makes the field end
// at the closing quote, so "c" after it is lost. Each character is a code point, so a 4-byte UTF-8
// sequence gives one two-unit string.
TEST_F(DataTextTest, ReadsTheFirstFieldCharacterByCharacter) {
    const FieldCase cases[] = {
        {"ends at a comma", "3.14,15\n", {"3", ".", "1", "4"}},
        {"ends at a line end", "12\r\n34", {"1", "2"}},
        {"ends at a lone CR", "12\r34", {"1", "2"}},
        {"no line end", "abc", {"a", "b", "c"}},
        {"leading spaces skipped", "   7", {"7"}},
        {"spaces before the end dropped", "1 2  ,3", {"1", " ", "2"}},
        {"spaces before the line end dropped", "1   \n2", {"1"}},
        {"inner spaces kept", "1  2", {"1", " ", " ", "2"}},
        {"quoted field keeps commas", "\"a,b\"c,d", {"a", ",", "b"}},
        {"unterminated quote runs to the end", "\"a b", {"a", " ", "b"}},
        {"empty file", "", {}},
        {"empty field", ",12", {}},
        {"only spaces", "    \n5", {}},
        {"code points, not UTF-16 units",
         "\xF0\x9D\x84\x9Ex",
         {QString::fromUtf8("\xF0\x9D\x84\x9E"), "x"}},
        {"UTF-8 byte order mark is not a character",
         "\xEF\xBB\xBF"
         "12",
         {"1", "2"}},
        {"UTF-8 Japanese",
         "\xE5\x86\x86\xE5\x91\xA8",
         {QString::fromUtf8("円"), QString::fromUtf8("周")}},
        {"CP932 from a Japanese Windows",
         "\x89\x7E\x8E\xFC",
         {QString::fromUtf8("円"), QString::fromUtf8("周")}},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(ReadAll(c.bytes), c.characters) << c.name;
    }
}

// A file that cannot be opened gives no characters; AtEnd is true at once.
TEST_F(DataTextTest, AMissingFileIsEmpty) {
    DataText text;
    text.Open(folder.filePath(QStringLiteral("missing.txt")));
    EXPECT_TRUE(text.AtEnd());
}

// 70000 three-byte kana make 210000 bytes, all inside the first field. 100000 spaces between two
// characters are kept (100002 characters in all). When a line end follows the spaces instead, they
// are all dropped as trailing spaces.
TEST_F(DataTextTest, FieldsLongerThanOneReadCrossChunksIntact) {
    // Three-byte characters and a run of spaces both straddle the reads.
    const QByteArray kana = QString(70000, QChar(u'あ')).toUtf8();
    const QStringList kanaRead = ReadAll(kana + ",x");
    ASSERT_EQ(kanaRead.size(), 70000);
    EXPECT_EQ(kanaRead.count(QStringLiteral("あ")), 70000);

    const QByteArray spaced = "1" + QByteArray(100000, ' ') + "2";
    EXPECT_EQ(ReadAll(spaced).size(), 100002);
    EXPECT_EQ(ReadAll("1" + QByteArray(100000, ' ') + "\n2"), QStringList{"1"});
}

// Opening again resets the position, so the first character comes back.
TEST_F(DataTextTest, ReopeningStartsAgainFromTheBeginning) {
    const QString path = WriteFile(QStringLiteral("text.txt"), "123");
    DataText text;
    text.Open(path);
    EXPECT_EQ(text.Next(), QStringLiteral("1"));
    text.Open(path);
    EXPECT_EQ(text.Next(), QStringLiteral("1"));
}

// Each cycle opens its record's text again; what it reads is the file as it is then.
TEST_F(DataTextTest, OpeningAgainReadsTheFileAsItIsNow) {
    // Written at 1 s plus `nanoseconds`, so a change within the file system's clock tick shows.
    const auto write = [this](const char* name, const QByteArray& bytes, long nanoseconds) {
        const QString path = WriteFile(QString::fromLatin1(name), bytes);
        // utimensat takes the access time first and the modification time second; only the
        // modification time gets the nanoseconds.
        const timespec times[2] = {{1, 0}, {1, nanoseconds}};
        EXPECT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        return path;
    };
    struct Case {
        const char* name;
        // Makes the file at `path`, read once, what it is when opened again.
        std::function<void(const QString& path)> change;
        QStringList read;
    };
    // The cases differ from the first read by content at the same size with a 1 ns later time, by
    // file identity with the same size and time, and by size alone.
    const Case cases[] = {
        {"unchanged", [](const QString&) {}, {"1", "2", "3", "4", "5"}},
        {"rewritten, same size",
         [&](const QString&) { write("text.txt", "67890", 2); },
         {"6", "7", "8", "9", "0"}},
        {"another file put in its place, same size and time",
         [&](const QString& path) {
             const QString other = write("other.txt", "abcde", 1);
             EXPECT_EQ(::rename(QFile::encodeName(other).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         {"a", "b", "c", "d", "e"}},
        {"grown",
         [&](const QString&) { write("text.txt", "123456", 1); },
         {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Case& c : cases) {
        // Chunks of two bytes: the rest of the file is read past what was kept.
        DataText text(2);
        const QString path = write("text.txt", "12345", 1);
        // The first pass reads the file as first written. The change is applied, and the second
        // pass must read what the case expects.
        for (const QStringList& expected : {QStringList{"1", "2", "3", "4", "5"}, c.read}) {
            text.Open(path);
            QStringList read;
            while (!text.AtEnd()) {
                read << text.Next();
            }
            EXPECT_EQ(read, expected) << c.name;
            c.change(path);
        }
    }
}

// Chunks of 1, 2, 3 and 5 bytes cut multibyte characters at every offset. In the last case the
// comma ends the field before the CP932 kanji, so only "3", "1", "4" are read.
TEST_F(DataTextTest, ChunksEndingInsideCharactersReadAsOneWholeRead) {
    const FieldCase cases[] = {
        {"UTF-8 kanji",
         "\xE5\x86\x86\xE5\x91\xA8",
         {QString::fromUtf8("円"), QString::fromUtf8("周")}},
        {"CP932 kanji", "\x89\x7E\x8E\xFC", {QString::fromUtf8("円"), QString::fromUtf8("周")}},
        {"a code point beyond 16 bits",
         "1\xF0\x9D\x84\x9E",
         {"1", QString::fromUtf8("\xF0\x9D\x84\x9E")}},
        {"ASCII, then CP932 kanji", "314,\x89\x7E", {"3", "1", "4"}},
    };
    for (const FieldCase& c : cases) {
        for (const qint64 chunkBytes : {1, 2, 3, 5}) {
            EXPECT_EQ(ReadAll(c.bytes, chunkBytes), c.characters)
                << c.name << ", chunks of " << chunkBytes;
        }
    }
}

// With no comma, all 100000 digits and both kanji form one field. The kanji decode as CP932 even
// though the first chunks held only ASCII.
TEST_F(DataTextTest, TheEncodingIsChosenAtTheFirstByteAboveAscii) {
    // A long line of digits, then kanji in CP932, past the first chunk.
    const QByteArray digits(100000, '1');
    const QStringList read = ReadAll(digits + "\x89\x7E\x8E\xFC");
    ASSERT_EQ(read.size(), 100002);
    EXPECT_EQ(read.mid(100000), (QStringList{QString::fromUtf8("円"), QString::fromUtf8("周")}));
}

TEST_F(DataTextTest, ACharacterCutByTheEndOfTheFileReadsAsAReplacementMark) {
    EXPECT_EQ(ReadAll("\xE5\x86\x86\xE5\x91"),
              (QStringList{QString::fromUtf8("円"), QStringLiteral("\uFFFD")}));
}

// A FIFO, /dev/zero and a directory each give no characters. A FIFO opened for reading without a
// writer would block, and /dev/zero never ends, so reading either would not return.
TEST_F(DataTextTest, OnlyRegularFilesAreRead) {
    const QString fifo = folder.filePath(QStringLiteral("fifo.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), folder.path()}) {
        EXPECT_EQ(ReadPath(path), QStringList()) << path.toStdString();
    }
}

}  // namespace
}  // namespace zeto::test
