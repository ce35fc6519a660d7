// Reading and writing private profile files.
#include "platform/Profile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>

#include <sys/stat.h>

namespace zeto {
namespace {

// Each test gets its own temporary folder; the helpers write and read raw bytes, so the profile
// code is checked against exact file contents.
class ProfileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // Returns the full path, the same string the profile code is then given.
    QString WriteBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Reads the whole file as raw bytes, for byte-for-byte comparison.
    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // One value set and the file written, as the program's writers do it.
    static bool SetAndSave(const QString& file, const QString& section, const QString& key,
                           const QString& value) {
        // SetString returning false stops before Save, so a refused value never reaches the file.
        ProfileDocument document = ProfileDocument::Load(file);
        return document.SetString(section, key, value) && document.Save().Ok();
    }

private:
    QTemporaryDir folder_;
};

// Spaces around keys and values, a quoted value, a duplicate key differing only in case, a lone
// quote, values longer than the buffer, and numbers with signs, trailing letters, quotes and
// out-of-range sizes.
const QByteArray kReadFixture =
    "; what the program keeps\n"
    "[DataFile]\n"
    "  File 0  =  /home/a b/x.dat  \n"
    "File 1=\"/quoted/ y.dat \"\n"
    "file 0=shadowed by the first\n"
    "Lone=\"\n"
    "Empty=\n"
    "Long=" +
    QByteArray(120, 'a') +
    "\n"
    "Kanji=x" +
    QString(50, QChar(0x3042)).toUtf8() +
    "\n"
    "Twelve=12abc\n"
    "Negative=-7\n"
    "Letters=abc\n"
    "Plus=+3\n"
    "Quoted=\"5\"\n"
    "Huge=99999999999\n"
    "Tiny=-99999999999\n"
    "[Second]\n"
    "File 0=other\n";

TEST_F(ProfileTest, ReadsStrings) {
    const QString file = WriteBytes(QStringLiteral("a.ini"), kReadFixture);
    struct Case {
        const char* section;
        const char* key;
        QString expected;
    };
    // Section and key match regardless of case; the first of two duplicates wins; surrounding
    // spaces are trimmed while spaces inside quotes stay; a lone quote is kept as written; an
    // empty value gives an empty string rather than the default.
    const Case cases[] = {
        {"datafile", "FILE 0", QStringLiteral("/home/a b/x.dat")},
        {"DataFile", "File 1", QStringLiteral("/quoted/ y.dat ")},
        {"DataFile", "Lone", QStringLiteral("\"")},
        {"DataFile", "Empty", QString()},
        {"DataFile", "Long", QString(99, QLatin1Char('a'))},
        // 1 + 32 * 3 bytes fit in 99; the 33rd kana would end at byte 100.
        {"DataFile", "Kanji", QStringLiteral("x") + QString(32, QChar(0x3042))},
        {"Second", "File 0", QStringLiteral("other")},
        {"DataFile", "Missing", QStringLiteral("default")},
        {"Nowhere", "File 0", QStringLiteral("default")},
    };
    // Each case loads the file again; a size of 100 leaves room for 99 bytes, so the 120 a's come
    // back as 99.
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileDocument::Load(file).ReadString(QString::fromLatin1(c.section),
                                                         QString::fromLatin1(c.key),
                                                         QStringLiteral("default"), 100),
                  c.expected)
            << c.section << " / " << c.key;
    }
    // A file that does not exist reads as though every key were missing.
    EXPECT_EQ(ProfileDocument::Load(PathOf(QStringLiteral("none.ini")))
                  .ReadString(QStringLiteral("DataFile"), QStringLiteral("File 0"),
                              QStringLiteral("default"), 100),
              QStringLiteral("default"));
}

TEST_F(ProfileTest, ReadsIntegers) {
    const QString file = WriteBytes(QStringLiteral("a.ini"), kReadFixture);
    struct Case {
        const char* key;
        int expected;
    };
    // Leading digits are read and the rest ignored; a plus sign and quotes are accepted; letters
    // give 0, while an empty or missing value gives the default; too large a magnitude is clamped
    // to INT_MAX or INT_MIN.
    const Case cases[] = {
        {"Twelve", 12},    {"negative", -7},  {"Letters", 0}, {"Plus", 3},     {"Quoted", 5},
        {"Huge", INT_MAX}, {"Tiny", INT_MIN}, {"Empty", 42},  {"Missing", 42},
    };
    for (const Case& c : cases) {
        // The section is named in capitals, so it must still find [DataFile].
        EXPECT_EQ(ProfileDocument::Load(file).ReadInt(QStringLiteral("DATAFILE"),
                                                      QString::fromLatin1(c.key), 42),
                  c.expected)
            << c.key;
    }
    EXPECT_EQ(ProfileDocument::Load(PathOf(QStringLiteral("none.ini")))
                  .ReadInt(QStringLiteral("DataFile"), QStringLiteral("Twelve"), 42),
              42);
}

TEST_F(ProfileTest, CutsWindowsJapaneseFilesInTheirOwnBytes) {
    // "x" and 60 hiragana A in CP932 (two bytes each): 1 + 49 * 2 bytes fit in 99.
    QByteArray kana;
    // Sixty repeats of the two-byte character, 120 bytes in all.
    for (int i = 0; i < 60; ++i) {
        kana += "\x82\xA0";
    }
    const QString file =
        WriteBytes(QStringLiteral("sjis.ini"), "[Display]\r\nFile 0=x" + kana + "\r\n");
    // The cut falls between whole characters of the file's own encoding, never halfway through
    // one.
    EXPECT_EQ(ProfileDocument::Load(file).ReadString(QStringLiteral("Display"),
                                                     QStringLiteral("File 0"), QString(), 100),
              QStringLiteral("x") + QString(49, QChar(0x3042)));
}

// Comments, a blank line, an empty section and spaces around '=', all of which a write must keep
// as they are.
const char kWriteFixture[] =
    "; comment\n"
    "[DataFile]\n"
    "FileSuu = 3\n"
    "File 0=a.dat\n"
    "; trailing note\n"
    "\n"
    "[Empty]\n"
    "[Random]\n"
    "DisRand=1\n";

TEST_F(ProfileTest, WritesKeepingEveryOtherLineAndTheLineEnding) {
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        const char* expected;
    };
    // Replacing a value, adding a key after the section's last key but before its trailing
    // comment, adding a key to an empty section, and adding a new section at the end after a blank
    // line.
    const Case cases[] = {
        {"replaces in place, keeping the key's spelling", "datafile", "Filesuu", "2",
         "; comment\n[DataFile]\nFileSuu = 2\nFile 0=a.dat\n; trailing note\n\n[Empty]\n"
         "[Random]\nDisRand=1\n"},
        {"adds a key after the section's last key", "DataFile", "File 1", "b.dat",
         "; comment\n[DataFile]\nFileSuu = 3\nFile 0=a.dat\nFile 1=b.dat\n; trailing note\n\n"
         "[Empty]\n[Random]\nDisRand=1\n"},
        {"adds a key to a section without keys", "empty", "x", "",
         "; comment\n[DataFile]\nFileSuu = 3\nFile 0=a.dat\n; trailing note\n\n[Empty]\nx=\n"
         "[Random]\nDisRand=1\n"},
        {"adds a section at the end", "Display", "Dis 0", "1",
         "; comment\n[DataFile]\nFileSuu = 3\nFile 0=a.dat\n; trailing note\n\n[Empty]\n"
         "[Random]\nDisRand=1\n\n[Display]\nDis 0=1\n"},
    };
    // Every case runs once with LF and once with CR LF; the written file must keep the ending the
    // fixture used.
    for (const bool crlf : {false, true}) {
        const auto withEnding = [crlf](QByteArray text) {
            // Replaces every LF, so the expected output gets CR LF as well.
            return crlf ? text.replace("\n", "\r\n") : text;
        };
        for (const Case& c : cases) {
            // The fixture is written again for each case, so no case sees another's change.
            const QString file = WriteBytes(QStringLiteral("w.ini"), withEnding(kWriteFixture));
            ASSERT_TRUE(SetAndSave(file, QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                   QString::fromLatin1(c.value)));
            EXPECT_EQ(ReadBytes(file), withEnding(c.expected))
                << c.name << (crlf ? " (CR LF)" : "");
        }
    }
}

TEST_F(ProfileTest, CreatesAMissingFileAndEndsAnUnendedLastLine) {
    const QString created = PathOf(QStringLiteral("new.ini"));
    ASSERT_TRUE(SetAndSave(created, QStringLiteral("DataFile"), QStringLiteral("Filesuu"),
                           QStringLiteral("0")));
    // A new file keeps the key spelled as given and uses LF endings.
    EXPECT_EQ(ReadBytes(created), QByteArray("[DataFile]\nFilesuu=0\n"));

    const QString unended = WriteBytes(QStringLiteral("unended.ini"), "[A]\r\nx=1");
    ASSERT_TRUE(SetAndSave(unended, QStringLiteral("a"), QStringLiteral("y"), QStringLiteral("2")));
    // The missing final ending is added in the file's own CR LF before the new key, which goes
    // into [A] although the section was named "a".
    EXPECT_EQ(ReadBytes(unended), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
}

TEST_F(ProfileTest, RewritesWindowsJapaneseFilesWithoutLosingText) {
    // [表示] / File 0=あ in CP932.
    const QString file =
        WriteBytes(QStringLiteral("sjis.ini"), "[\x95\x5C\x8E\xA6]\r\nFile 0=\x82\xA0\r\n");
    // Adding an unrelated section must not change how the existing CP932 lines read back.
    ASSERT_TRUE(
        SetAndSave(file, QStringLiteral("Random"), QStringLiteral("DisRand"), QStringLiteral("1")));
    EXPECT_EQ(ProfileDocument::Load(file).ReadString(QStringLiteral("表示"),
                                                     QStringLiteral("File 0"), QString(), 100),
              QStringLiteral("あ"));
    EXPECT_EQ(
        ProfileDocument::Load(file).ReadInt(QStringLiteral("Random"), QStringLiteral("DisRand"), 0),
        1);
}

TEST_F(ProfileTest, RefusesWhatCannotBeStoredAndLeavesTheFileAsItWas) {
    const QString file = WriteBytes(QStringLiteral("w.ini"), kWriteFixture);
    struct Case {
        QString section;
        QString key;
        QString value;
    };
    // An empty or blank section, a ']' in the section, an empty key, '=' or brackets or a leading
    // ';' in the key, and a line break in the value are all refused.
    const Case cases[] = {
        {QString(), QStringLiteral("k"), QStringLiteral("v")},
        {QStringLiteral("  "), QStringLiteral("k"), QStringLiteral("v")},
        {QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("v")},
        {QStringLiteral("s"), QString(), QStringLiteral("v")},
        {QStringLiteral("s"), QStringLiteral("a=b"), QStringLiteral("v")},
        {QStringLiteral("s"), QStringLiteral("[k]"), QStringLiteral("v")},
        {QStringLiteral("s"), QStringLiteral(";k"), QStringLiteral("v")},
        {QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("two\nlines")},
        {QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("cr\rhere")},
    };
    // All cases use the same file, and every one must fail.
    for (const Case& c : cases) {
        EXPECT_FALSE(SetAndSave(file, c.section, c.key, c.value))
            << c.section.toStdString() << " / " << c.key.toStdString();
    }
    // The refusals leave the fixture exactly as written.
    EXPECT_EQ(ReadBytes(file), QByteArray(kWriteFixture));
}

TEST_F(ProfileTest, ReportsFilesThatCannotBeWritten) {
    const QString inMissingFolder = PathOf(QStringLiteral("missing/ZETO.ini"));
    EXPECT_FALSE(
        SetAndSave(inMissingFolder, QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    // The failed save leaves no file at that path.
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    // A folder carrying the profile's name cannot be replaced by a file.
    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("folder.ini")));
    EXPECT_FALSE(SetAndSave(PathOf(QStringLiteral("folder.ini")), QStringLiteral("s"),
                            QStringLiteral("k"), QStringLiteral("v")));
}

TEST_F(ProfileTest, ReadsValuesWholeUpToTheDefaultBuffer) {
    // Sixty kanji of three UTF-8 bytes each make a path of 203 bytes, which must come back whole.
    const QString path =
        QStringLiteral("/home/ユーザー/") + QString(60, QChar(u'設')) + QStringLiteral(".dat");
    const QString file =
        WriteBytes(QStringLiteral("long.ini"), "[DataFile]\nFile 0=" + path.toUtf8() +
                                                   "\nFile 1=" + QByteArray(5000, 'a') + "\n");
    // With no size given, ReadString uses the default buffer.
    const ProfileDocument document = ProfileDocument::Load(file);
    EXPECT_EQ(document.ReadString(QStringLiteral("DataFile"), QStringLiteral("File 0"), QString()),
              path);
    // The 5000-byte value is cut to kProfileValueBufferSize − 1 characters.
    EXPECT_EQ(document.ReadString(QStringLiteral("DataFile"), QStringLiteral("File 1"), QString()),
              QString(kProfileValueBufferSize - 1, QLatin1Char('a')));
}

TEST_F(ProfileTest, ADocumentSetsManyValuesAndWritesThemInOneReplace) {
    const QString file = WriteBytes(QStringLiteral("w.ini"), kWriteFixture);
    ProfileDocument document = ProfileDocument::Load(file);
    ASSERT_TRUE(document.SetString(QStringLiteral("DataFile"), QStringLiteral("File 1"),
                                   QStringLiteral("b.dat")));
    // Differently cased names update the same entry rather than adding a second File 1.
    ASSERT_TRUE(document.SetString(QStringLiteral("DATAFILE"), QStringLiteral("file 1"),
                                   QStringLiteral("c.dat")));
    ASSERT_TRUE(document.SetString(QStringLiteral("Display"), QStringLiteral("Dis 0"),
                                   QStringLiteral("1")));
    // File 0 in Display is a different entry from File 0 in DataFile.
    ASSERT_TRUE(document.SetString(QStringLiteral("Display"), QStringLiteral("File 0"),
                                   QStringLiteral("one")));
    // Changes live only in the document until Save is called.
    EXPECT_EQ(ReadBytes(file), QByteArray(kWriteFixture)) << "nothing is written before Save";
    // The document already reads back its own pending changes.
    EXPECT_EQ(document.ReadString(QStringLiteral("datafile"), QStringLiteral("FILE 1"), QString()),
              QStringLiteral("c.dat"));

    ASSERT_TRUE(document.Save().Ok());
    // A single write: File 1 appears once with its last value, and the new section keeps its keys
    // in the order they were set.
    EXPECT_EQ(ReadBytes(file),
              QByteArray("; comment\n[DataFile]\nFileSuu = 3\nFile 0=a.dat\nFile 1=c.dat\n"
                         "; trailing note\n\n[Empty]\n[Random]\nDisRand=1\n\n[Display]\nDis 0=1\n"
                         "File 0=one\n"));
}

TEST_F(ProfileTest, KeepsTheEncodingItWasReadIn) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString value;
        QByteArray written;
    };
    // [表示] / File 0=あ in CP932.
    const QByteArray cp932 = "[\x95\x5C\x8E\xA6]\r\nFile 0=\x82\xA0\r\n";
    // A CP932 file stays CP932; a value CP932 cannot hold puts only its own line in UTF-8; a UTF-8
    // file stays UTF-8.
    const Case cases[] = {
        {"CP932 stays CP932", cp932, QStringLiteral("音"),
         "[\x95\x5C\x8E\xA6]\r\nFile 0=\x89\xB9\r\n"},
        {"a value CP932 lacks is written in UTF-8, its line alone", cp932, QStringLiteral("😀"),
         "[\x95\x5C\x8E\xA6]\r\n" + QStringLiteral("File 0=😀\r\n").toUtf8()},
        {"UTF-8 stays UTF-8", QStringLiteral("[表示]\nFile 0=あ\n").toUtf8(), QStringLiteral("音"),
         QStringLiteral("[表示]\nFile 0=音\n").toUtf8()},
    };
    for (const Case& c : cases) {
        const QString file = WriteBytes(QStringLiteral("encoding.ini"), c.bytes);
        ASSERT_TRUE(SetAndSave(file, QStringLiteral("表示"), QStringLiteral("File 0"), c.value));
        EXPECT_EQ(ReadBytes(file), c.written) << c.name;
        // Reading back must decode each line in the encoding it was written in, so the value
        // survives in every case.
        EXPECT_EQ(ProfileDocument::Load(file).ReadString(QStringLiteral("表示"),
                                                         QStringLiteral("File 0"), QString()),
                  c.value)
            << c.name;
    }
}

// Lines written by different programs, or holding a name in bytes of no encoding, are each read
// in their own encoding; what the program does not change is written back as it was read.
TEST_F(ProfileTest, EachLineIsReadInItsOwnEncodingAndUnchangedLinesKeepTheirBytes) {
    const QByteArray utf8 = QStringLiteral("File 0=/tmp/データ.dat").toUtf8();
    const QByteArray noEncoding = "File 1=/tmp/bad\xFF\xFE.dat";
    // あ in CP932.
    const QByteArray cp932 = "File 2=\x82\xA0";
    struct Case {
        const char* name;
        QByteArray bytes;
        QString firstValue;  // File 0
        QString lastValue;   // File 2
        QByteArray written;  // with File 3=音
    };
    // The added line follows the file: in UTF-8 when no CP932 line is present, in CP932 next to a
    // CP932 line, each with the file's own line ending; File 2 is missing in the first case and
    // reads empty.
    const Case cases[] = {
        {"UTF-8 beside bytes of no encoding", "[DataFile]\n" + utf8 + "\n" + noEncoding + "\n",
         QStringLiteral("/tmp/データ.dat"), QString(),
         "[DataFile]\n" + utf8 + "\n" + noEncoding + "\n" + QStringLiteral("File 3=音\n").toUtf8()},
        {"CP932 among the others", "[DataFile]\r\n" + utf8 + "\r\n" + noEncoding + "\r\n" + cp932,
         QStringLiteral("/tmp/データ.dat"), QStringLiteral("あ"),
         "[DataFile]\r\n" + utf8 + "\r\n" + noEncoding + "\r\n" + cp932 +
             "\r\nFile 3=\x89\xB9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = WriteBytes(QStringLiteral("mixed.ini"), c.bytes);
        // Read before the save, so the mixed lines are checked as first loaded.
        const ProfileDocument read = ProfileDocument::Load(file);
        EXPECT_EQ(read.ReadString(QStringLiteral("DataFile"), QStringLiteral("File 0"), QString()),
                  c.firstValue);
        EXPECT_EQ(read.ReadString(QStringLiteral("DataFile"), QStringLiteral("File 2"), QString()),
                  c.lastValue);
        ASSERT_TRUE(SetAndSave(file, QStringLiteral("DataFile"), QStringLiteral("File 3"),
                               QStringLiteral("音")));
        // Unchanged lines, including the bytes of no encoding, are written back exactly as they
        // were.
        EXPECT_EQ(ReadBytes(file), c.written);
    }
}

TEST_F(ProfileTest, SpecialFilesReadAsEmptyAndAreNeverReplaced) {
    const QString fifo = PathOf(QStringLiteral("fifo.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Neither is a regular file; both must load with status Read and empty text, and a save over
    // them must fail.
    for (const QString& file : {fifo, QStringLiteral("/dev/zero")}) {
        const ProfileDocument document = ProfileDocument::Load(file);
        EXPECT_EQ(document.Status(), ProfileDocument::LoadStatus::Read) << file.toStdString();
        EXPECT_EQ(document.Text(), QString()) << file.toStdString();
        EXPECT_FALSE(
            SetAndSave(file, QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")))
            << file.toStdString();
    }
    // The FIFO must still be a FIFO afterwards, not replaced by a regular file.
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(ProfileTest, AFileTooLargeToReadWholeIsReadInPartAndNeverWritten) {
    QByteArray bytes = "[DataFile]\n";
    const QByteArray line = "Key=" + QByteArray(1000, 'v') + "\n";
    // Reserving room for the whole buffer avoids regrowing it while 1005-byte lines are appended.
    bytes.reserve(ProfileDocument::kReadLimit + 2 * line.size());
    // Appends lines until the bytes pass kReadLimit, so the limit falls at or inside the last
    // line.
    while (bytes.size() <= ProfileDocument::kReadLimit) {
        bytes += line;
    }
    const QString file = WriteBytes(QStringLiteral("huge.ini"), bytes);
    ProfileDocument document = ProfileDocument::Load(file);
    EXPECT_EQ(document.Status(), ProfileDocument::LoadStatus::TooLarge);
    // Text ends at a line end, so a line cut by the limit is dropped rather than read in part.
    EXPECT_TRUE(document.Text().endsWith(QLatin1Char('\n'))) << "the line cut is left out";
    // A line fully within the limit still reads whole, all 1000 v's.
    EXPECT_EQ(document.ReadString(QStringLiteral("DataFile"), QStringLiteral("Key"), QString()),
              QString(1000, u'v'));

    ASSERT_TRUE(document.SetString(QStringLiteral("Random"), QStringLiteral("DisRand"),
                                   QStringLiteral("1")));
    // Save refuses a partly read file and gives a reason naming the 64 MB limit.
    const Outcome saved = document.Save();
    EXPECT_FALSE(saved.Ok());
    EXPECT_EQ(saved.Reason(), QStringLiteral("ファイルが大きすぎます（64 MB "
                                             "を超えています）。ファイルは変更していません。"));
    // The file keeps every byte it had.
    EXPECT_EQ(ReadBytes(file), bytes);
    // Hidden files are listed too, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("huge.ini")});
}

}  // namespace
}  // namespace zeto
