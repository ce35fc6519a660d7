// Writing settings files byte for byte and reading them back, with every failure the user can meet.
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include <sys/stat.h>

#include "fakes/FakeMessageBoxes.h"
#include "settings/Defaults.h"

namespace zeto {
namespace {

using namespace Qt::StringLiterals;
using test::FakeMessageBoxes;

// The Shown value holds the text, the title and the icon. The read tests compare whole vectors of
// these, so any extra or missing message fails.
const FakeMessageBoxes::Shown kPartialMessage{
    u"途中でエラーが起きました。不適切な値である可能性があります。"_s, u"エラー"_s,
    MessageIcon::Warning};
const FakeMessageBoxes::Shown kWrongKindMessage{
    u"このファイルはスクリーンセーバーZETOの設定ファイルではありません。"_s, u"エラー"_s,
    MessageIcon::Warning};

// The file the defaults give, with the program in /opt/ZETO/; numbers on lines 6 to 35 sit in
// 14-character columns, one literal per column.
// clang-format off
const char* const kDefaultLines[] = {
    "ZETO",
    "/opt/ZETO/zeto.txt",
    "/opt/ZETO/japanese/",
    " 1  1  1  1  1  1  1 ",
    "ＭＳ Ｐゴシック",
    " 300          " " 1            " " 1 ",
    " 255          " " 255          " " 255 ",
    " 0            " " 255          " " 255 ",
    " 255          " " 0            " " 255 ",
    " 255          " " 255          " " 0 ",
    " 255          " " 0            " " 0 ",
    " 0            " " 255          " " 0 ",
    " 0            " " 0            " " 255 ",
    " 0            " " 0            " " 0 ",
    " 0            " " 0            " " 255 ",
    " 0            " " 255          " " 0 ",
    " 0            " " 0            " " 255 ",
    " 255          " " 255          " " 0 ",
    " 255          " " 0            " " 255 ",
    " 0            " " 255          " " 255 ",
    " 0            " " 0            " " 122 ",
    " 0            " " 122          " " 0 ",
    " 0            " " 122          " " 122 ",
    " 0            " " 122          " " 255 ",
    " 0            " " 255          " " 112 ",
    " 112          " " 0            " " 0 ",
    " 112          " " 0            " " 112 ",
    " 112          " " 0            " " 255 ",
    " 112          " " 112          " " 0 ",
    " 112          " " 112          " " 112 ",
    " 112          " " 112          " " 255 ",
    " 112          " " 255          " " 0 ",
    " 112          " " 255          " " 112 ",
    " 4            " " 0            " " 10           " " 10           " " 2 ",
    " 1            " " 1            " " 1            " " 1 ",
};
// clang-format on

QByteArray DefaultFileBytes() {
    // Each of the 35 lines is ended by CR LF, including the last.
    QByteArray bytes;
    for (const char* line : kDefaultLines) {
        bytes += QByteArray(line) + "\r\n";
    }
    return bytes;
}

// The defaults file with some lines (numbered from 1) replaced, ending after `lastLine`.
QByteArray DefaultFileWith(const std::map<int, QByteArray>& replaced, int lastLine = 35) {
    // Lines are numbered from 1 and read from kDefaultLines[number - 1]. Lines past lastLine are
    // dropped, together with any replacement keyed beyond it. For example, {{4, " 0 "}} with
    // lastLine 4 gives the first three default lines and then " 0 ".
    QByteArray bytes;
    for (int number = 1; number <= lastLine; ++number) {
        const auto found = replaced.find(number);
        bytes += (found != replaced.end() ? found->second : QByteArray(kDefaultLines[number - 1])) +
                 "\r\n";
    }
    return bytes;
}

// Every value different from the defaults, negative numbers and mixed flags included.
DisplaySetting VariedRecord() {
    // FontSize -32768 and Wait 32767 are the 16-bit extremes. Each Colors entry i is {i, -1, 200 +
    // i}, and each NumberColors entry i is {10·i, 1000, -100 - i}; for i = 3 that is {30, 1000,
    // -103}.
    DisplaySetting record;
    record.DataFile = u"/home/ユーザー/pi digits.txt"_s;
    record.SoundFolder = u"/home/ユーザー/音/"_s;
    record.PlaySound = false;
    record.FontName = u"IPAexMincho"_s;
    record.FontSize = -32768;
    record.FontBold = false;
    record.FontItalic = true;
    record.ColorType = ColorRule::VerticalGradient;
    record.Wait = 32767;
    record.FadeSpeed = -5;
    record.EraseInterval = 0;
    record.WordLine = 17;
    record.Mode = DisplayMode::Grid;
    record.EraseOn = true;
    record.FadeOut = false;
    record.SameSpeed = true;
    record.RandomFlags = {true, false, true, false, false, true};
    for (std::size_t i = 0; i < record.Colors.size(); ++i) {
        record.Colors[i] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(-1),
                            static_cast<std::int16_t>(200 + i)};
    }
    for (std::size_t i = 0; i < record.NumberColors.size(); ++i) {
        record.NumberColors[i] = {static_cast<std::int16_t>(10 * i), 1000,
                                  static_cast<std::int16_t>(-100 - i)};
    }
    return record;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // Asserting the byte count catches a short write before a test reads the file.
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static AppState DefaultState() {
        AppState state;
        state.ProgramFolder = u"/opt/ZETO/"_s;
        state.Settings.resize(1);
        SetDefaults(state, 0);
        return state;
    }

    // Writes `record` to `path` and returns whether it worked; `errorMessage` gets the reason.
    static bool Write(const DisplaySetting& record, const QString& path, QString* errorMessage) {
        // The reason is copied out even on success, so callers must check the returned flag rather
        // than an empty message.
        const Outcome written = WriteSettingsFile(record, path);
        *errorMessage = written.Reason();
        return written.Ok();
    }

    // Appends a record holding `before` with FilePath `path` to `state`, reads it and shows what
    // the program shows; whether it was read in whole, in part (kept) or not at all.
    static Outcome::State Load(AppState& state, DisplaySetting before, const QString& path,
                               FakeMessageBoxes& messages) {
        // before is taken by value, so setting FilePath here leaves the caller's record untouched.
        before.FilePath = path;
        // The record is read in place at the back of the list. Every test starts from an empty
        // AppState, so the result is Settings[0].
        state.Settings.push_back(before);
        const Outcome read = ReadSettingsFile(state.Settings.back());
        // The tests expect no message after a full read, one warning after a partial or failed
        // read, and they compare the exact vector.
        ShowReason(messages, read);
        return read.Result();
    }

    QTemporaryDir folder_;
};

TEST_F(SettingsFileTest, WritesTheDefaultsByteForByte) {
    const QString path = PathOf(u"default.dat"_s);
    // The 5000 bytes of 'x' are longer than the new file, so an equal result proves the old
    // content was not left after the new lines.
    WriteBytes(path, QByteArray(5000, 'x'));
    QString errorMessage;
    ASSERT_TRUE(Write(DefaultState().Settings[0], path, &errorMessage))
        << errorMessage.toStdString();

    const QByteArray bytes = ReadBytes(path);
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting 35 lines ended by CR LF on '\n' gives 36 parts. The last one is the empty text
    // after the final '\n'.
    ASSERT_EQ(lines.size(), 36) << "35 lines, each ended by CR LF";
    EXPECT_EQ(lines[3], QByteArray(kDefaultLines[3]) + '\r');
    EXPECT_EQ(lines[3].size(), 21 + 1);
    EXPECT_EQ(lines[5], QByteArray(kDefaultLines[5]) + '\r');
    EXPECT_EQ(lines[5].size(), 31 + 1);
    EXPECT_EQ(bytes, DefaultFileBytes());
}

TEST_F(SettingsFileTest, ReadsBackWhatItWrote) {
    const struct {
        const char* name;
        DisplaySetting record;
    } cases[] = {
        {"defaults", DefaultState().Settings[0]},
        {"varied values", VariedRecord()},
        {"line breaks in texts",
         [] {
             // Line breaks inside texts must still read back as the same values, with the result
             // Done and no message.
             DisplaySetting record = VariedRecord();
             record.DataFile = u"/home/two\nlines.txt"_s;
             record.FontName = u"two\r\nlines"_s;
             return record;
         }()},
    };
    for (const auto& c : cases) {
        const QString path = PathOf(QString::fromUtf8(c.name) + u".dat"_s);
        QString errorMessage;
        ASSERT_TRUE(Write(c.record, path, &errorMessage)) << errorMessage.toStdString();

        AppState state;
        FakeMessageBoxes messages;
        EXPECT_EQ(Load(state, DisplaySetting{}, path, messages), Outcome::State::Done) << c.name;
        EXPECT_TRUE(messages.shown.empty()) << c.name;
        // Reading sets FilePath to the file's path and clears Modified, so the expected record is
        // adjusted the same way.
        DisplaySetting expected = c.record;
        expected.FilePath = path;
        expected.Modified = false;
        EXPECT_EQ(state.Settings[0], expected) << c.name;
    }
}

TEST_F(SettingsFileTest, OnlyOneReadsAsATrueFlag) {
    const struct {
        const char* number;
        bool flag;
    } cases[] = {{" 1 ", true}, {" 0 ", false}, {"-1 ", false}, {" 2 ", false}};
    for (const auto& c : cases) {
        const QByteArray number(c.number);
        // Padding to 14 characters matches the column width of the defaults. The last field of a
        // line stays unpadded, as in kDefaultLines.
        const QByteArray column = number.leftJustified(14, ' ');
        const QString path = PathOf(u"flags.dat"_s);
        WriteBytes(path, DefaultFileWith({{4, number.repeated(7)},
                                          {6, " 300          " + column + number},
                                          {35, column.repeated(3) + number}}));

        AppState state;
        FakeMessageBoxes messages;
        EXPECT_EQ(Load(state, DisplaySetting{}, path, messages), Outcome::State::Done) << c.number;
        EXPECT_TRUE(messages.shown.empty()) << c.number;
        const DisplaySetting& record = state.Settings[0];
        for (bool flag : record.RandomFlags) {
            EXPECT_EQ(flag, c.flag) << c.number;
        }
        for (bool flag : {record.PlaySound, record.FontBold, record.FontItalic, record.EraseOn,
                          record.FadeOut, record.SameSpeed}) {
            EXPECT_EQ(flag, c.flag) << c.number;
        }
        EXPECT_EQ(record.Mode, c.flag ? DisplayMode::OneByOne : DisplayMode::Grid) << c.number;
        // FontSize stays 300, which shows that the flag values did not shift the fields around
        // them.
        EXPECT_EQ(record.FontSize, 300) << c.number;
    }
}

TEST_F(SettingsFileTest, RefusesFilesOfAnotherKind) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"lower-case kind word", DefaultFileBytes().replace("ZETO\r\n", "zeto\r\n")},
        {"longer kind word", DefaultFileBytes().replace("ZETO\r\n", "ZETO2\r\n")},
        {"empty file", QByteArray()},
        {"text file", QByteArray("3.14159265358979\r\n")},
    };
    for (const auto& c : cases) {
        const QString path = PathOf(u"other.dat"_s);
        WriteBytes(path, c.bytes);
        AppState state;
        FakeMessageBoxes messages;
        EXPECT_EQ(Load(state, DisplaySetting{}, path, messages), Outcome::State::Failed) << c.name;
        EXPECT_EQ(messages.shown, std::vector{kWrongKindMessage}) << c.name;
    }
}

// IsListed compares the whole path with case sensitivity, so a name differing only in case counts
// as not listed.
TEST_F(SettingsFileTest, KnowsAListedPathButNotOneDifferingInCase) {
    AppState state;
    state.Settings.resize(2);
    state.Settings[0].FilePath = PathOf(u"same.dat"_s);
    state.Settings[1].FilePath = PathOf(u"other.dat"_s);
    EXPECT_TRUE(IsListed(state, PathOf(u"same.dat"_s)));
    EXPECT_FALSE(IsListed(state, PathOf(u"SAME.dat"_s)));
    EXPECT_FALSE(IsListed(state, PathOf(u"new.dat"_s)));
}

TEST_F(SettingsFileTest, AFileCutAfterLine20KeepsTheRestAsItWas) {
    const QString path = PathOf(u"cut.dat"_s);
    QString errorMessage;
    ASSERT_TRUE(Write(VariedRecord(), path, &errorMessage));
    const QList<QByteArray> lines = ReadBytes(path).split('\n');
    // mid(0, 20) keeps each line's '\r', so the cut file still ends in CR LF after its 20th line.
    WriteBytes(path, lines.mid(0, 20).join('\n') + '\n');

    const DisplaySetting before = DefaultState().Settings[0];
    AppState state;
    FakeMessageBoxes messages;
    EXPECT_EQ(Load(state, before, path, messages), Outcome::State::Partly)
        << "the record stays in the list";
    EXPECT_EQ(messages.shown, std::vector{kPartialMessage});

    const DisplaySetting& record = state.Settings[0];
    const DisplaySetting varied = VariedRecord();
    EXPECT_EQ(record.DataFile, varied.DataFile);
    EXPECT_EQ(record.RandomFlags, varied.RandomFlags);
    EXPECT_EQ(record.FontSize, varied.FontSize);
    EXPECT_EQ(record.Colors, varied.Colors);
    for (std::size_t i = 0; i < record.NumberColors.size(); ++i) {
        EXPECT_EQ(record.NumberColors[i], i < 7 ? varied.NumberColors[i] : before.NumberColors[i])
            << i;
    }
    EXPECT_EQ(record.ColorType, before.ColorType);
    EXPECT_EQ(record.Wait, before.Wait);
    EXPECT_EQ(record.WordLine, before.WordLine);
    EXPECT_EQ(record.Mode, before.Mode);
    EXPECT_EQ(record.FadeOut, before.FadeOut);
}

// Each case replaces one line of the defaults. Fields before the bad one are read from the file,
// while the bad field and everything after it keep the values in before.
TEST_F(SettingsFileTest, ABadFieldKeepsEverythingFromItOn) {
    const DisplaySetting before = VariedRecord();
    const struct {
        const char* name;
        int line;
        QByteArray text;
        bool endsThere;
        void (*check)(const DisplaySetting& record, const DisplaySetting& before);
    } cases[] = {
        {"flags of a line cut short all keep their values", 4, " 0  1  0 ", true,
         [](const DisplaySetting& record, const DisplaySetting& before) {
             EXPECT_EQ(record.SoundFolder, u"/opt/ZETO/japanese/"_s);
             EXPECT_EQ(record.RandomFlags, before.RandomFlags);
             EXPECT_EQ(record.PlaySound, before.PlaySound);
             EXPECT_EQ(record.FontName, before.FontName);
         }},
        {"font size beyond 16 bits", 6, " 32768         0             1 ", false,
         [](const DisplaySetting& record, const DisplaySetting& before) {
             EXPECT_EQ(record.FontName, u"ＭＳ Ｐゴシック"_s);
             EXPECT_EQ(record.FontSize, before.FontSize);
             EXPECT_EQ(record.FontBold, before.FontBold);
             EXPECT_EQ(record.FontItalic, before.FontItalic);
             EXPECT_EQ(record.Colors, before.Colors);
         }},
        {"an empty field where a number belongs", 34, " 4 ,  , 10 , 10 , 2 ", false,
         [](const DisplaySetting& record, const DisplaySetting& before) {
             EXPECT_EQ(record.ColorType, ColorRule::DigitColors);
             EXPECT_EQ(record.Wait, before.Wait);
             EXPECT_EQ(record.FadeSpeed, before.FadeSpeed);
             EXPECT_EQ(record.WordLine, before.WordLine);
         }},
        {"last line cut short", 35, " 0             1             0 ", true,
         [](const DisplaySetting& record, const DisplaySetting& before) {
             EXPECT_EQ(record.WordLine, 2);
             EXPECT_EQ(record.EraseOn, before.EraseOn);
             EXPECT_EQ(record.FadeOut, before.FadeOut);
             EXPECT_EQ(record.SameSpeed, before.SameSpeed);
             EXPECT_EQ(record.Mode, before.Mode);
         }},
        {"a comma in an unquoted text shifts the numbers", 3, "/opt/ZETO/a,b/", false,
         [](const DisplaySetting& record, const DisplaySetting& before) {
             EXPECT_EQ(record.SoundFolder, u"/opt/ZETO/a"_s);
             EXPECT_EQ(record.RandomFlags, before.RandomFlags);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(u"bad.dat"_s);
        // endsThere makes the replaced line the last one in the file; otherwise all 35 lines are
        // written.
        WriteBytes(path, DefaultFileWith({{c.line, c.text}}, c.endsThere ? c.line : 35));
        AppState state;
        FakeMessageBoxes messages;
        EXPECT_EQ(Load(state, before, path, messages), Outcome::State::Partly);
        EXPECT_EQ(messages.shown, std::vector{kPartialMessage});
        c.check(state.Settings[0], before);
    }
}

TEST_F(SettingsFileTest, QuotesTextsThatWouldChangeTheFieldsAndReadsThemBack) {
    const struct {
        QString text;
        QByteArray line;
    } cases[] = {
        {u"/home/a,b/pi.txt"_s, "\"/home/a,b/pi.txt\"\r\n"},
        {u"  leading"_s, "\"  leading\"\r\n"},
        {u"trailing "_s, "\"trailing \"\r\n"},
        {u" "_s, "\" \"\r\n"},
        {u"/home/plain path/pi.txt"_s, "/home/plain path/pi.txt\r\n"},
        {u""_s, "\r\n"},
    };
    for (const auto& c : cases) {
        DisplaySetting record = DefaultState().Settings[0];
        record.DataFile = c.text;
        record.SoundFolder = c.text;
        record.FontName = c.text;
        const QString path = PathOf(u"texts.dat"_s);
        QString errorMessage;
        ASSERT_TRUE(Write(record, path, &errorMessage)) << errorMessage.toStdString();
        const QList<QByteArray> lines = ReadBytes(path).split('\n');
        ASSERT_EQ(lines.size(), 36);
        EXPECT_EQ(lines[1] + '\n', c.line);
        EXPECT_EQ(lines[2] + '\n', c.line);
        EXPECT_EQ(lines[4] + '\n', c.line);

        AppState state;
        FakeMessageBoxes messages;
        EXPECT_EQ(Load(state, DisplaySetting{}, path, messages), Outcome::State::Done);
        EXPECT_TRUE(messages.shown.empty()) << c.line.toStdString();
        record.FilePath = path;
        record.Modified = false;
        EXPECT_EQ(state.Settings[0], record) << c.line.toStdString();
    }
}

// A double quote in any of the three texts fails the write. The message names the path and the
// field, and the old file keeps its bytes. For a new path, no file is created.
TEST_F(SettingsFileTest, RefusesADoubleQuoteAndLeavesTheFileAlone) {
    const struct {
        const char* field;
        // A pointer to member lets one loop set each text field in turn.
        QString DisplaySetting::*text;
    } cases[] = {
        {"データファイル", &DisplaySetting::DataFile},
        {"サウンドフォルダー", &DisplaySetting::SoundFolder},
        {"フォント", &DisplaySetting::FontName},
    };
    const QString path = PathOf(u"old.dat"_s);
    WriteBytes(path, DefaultFileBytes());
    for (const auto& c : cases) {
        DisplaySetting record = VariedRecord();
        record.*c.text = u"say \"hi\""_s;
        QString errorMessage;
        EXPECT_FALSE(Write(record, path, &errorMessage)) << c.field;
        EXPECT_TRUE(errorMessage.contains(path)) << errorMessage.toStdString();
        EXPECT_TRUE(errorMessage.contains(QString::fromUtf8(c.field) + u"の名前に二重引用符"_s))
            << errorMessage.toStdString();
        EXPECT_EQ(ReadBytes(path), DefaultFileBytes()) << c.field;
    }
    QString errorMessage;
    DisplaySetting record = VariedRecord();
    record.FontName = u"\""_s;
    EXPECT_FALSE(Write(record, PathOf(u"new.dat"_s), &errorMessage));
    EXPECT_FALSE(QFile::exists(PathOf(u"new.dat"_s)));
}

// Each message is a fixed first line, then the path, then the reason. A missing parent folder is
// named in the reason.
TEST_F(SettingsFileTest, ReportsFilesThatCannotBeWritten) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir(u"folder.dat"_s));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {PathOf(u"gone/x.dat"_s), u"フォルダー「%1」が見つかりません。"_s.arg(PathOf(u"gone"_s))},
        {PathOf(u"folder.dat"_s), u"ファイルではなくフォルダーです。"_s},
    };
    for (const auto& c : cases) {
        QString errorMessage;
        EXPECT_FALSE(Write(DefaultState().Settings[0], c.path, &errorMessage));
        EXPECT_EQ(errorMessage,
                  u"設定ファイルを保存できませんでした。\n%1\n%2"_s.arg(c.path, c.reason));
    }
    EXPECT_TRUE(QFileInfo(PathOf(u"folder.dat"_s)).isDir());
    // QDir::Files leaves out the folder.dat directory, so the list must be empty. No temporary or
    // partial file may remain.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList()) << "no files left over";
}

// Opening failures use the same three-line message form, and each gives Failed with exactly one
// warning.
TEST_F(SettingsFileTest, ReportsFilesThatCannotBeOpened) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir(u"folder.dat"_s));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {PathOf(u"removed.dat"_s), u"ファイルが見つかりません。"_s},
        {PathOf(u"gone/x.dat"_s), u"フォルダー「%1」が見つかりません。"_s.arg(PathOf(u"gone"_s))},
        {PathOf(u"folder.dat"_s), u"ファイルではなくフォルダーです。"_s},
    };
    for (const auto& c : cases) {
        AppState state;
        FakeMessageBoxes messages;
        EXPECT_EQ(Load(state, DisplaySetting{}, c.path, messages), Outcome::State::Failed);
        const FakeMessageBoxes::Shown expected{
            u"設定ファイルを開けませんでした。\n%1\n%2"_s.arg(c.path, c.reason), u"エラー"_s,
            MessageIcon::Warning};
        EXPECT_EQ(messages.shown, std::vector{expected});
    }
}

TEST_F(SettingsFileTest, ReadsFilesFromAJapaneseWindowsSystem) {
    // "C:\データ\zeto.txt" and "ＭＳ Ｐゴシック" in Shift-JIS (CP932).
    const QByteArray bytes =
        DefaultFileWith({{2, "C:\\\x83\x66\x81\x5B\x83\x5E\\zeto.txt"},
                         {5, "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"}});
    const QString path = PathOf(u"windows.dat"_s);
    WriteBytes(path, bytes);

    AppState state;
    FakeMessageBoxes messages;
    EXPECT_EQ(Load(state, DisplaySetting{}, path, messages), Outcome::State::Done);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.Settings[0].DataFile, u"C:\\データ\\zeto.txt"_s);
    EXPECT_EQ(state.Settings[0].FontName, u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(state.Settings[0].FontSize, 300);
}

// A FIFO and /dev/zero are refused as not regular files. The settings file past a megabyte gets
// the size message, but the other file past a megabyte gets the wrong-kind message. This shows the
// kind word is judged before the size is refused.
TEST_F(SettingsFileTest, OpensOnlyRegularFilesOfAtMostAMegabyte) {
    const QString fifo = PathOf(u"fifo.dat"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = PathOf(u"huge.dat"_s);
    WriteBytes(huge, DefaultFileBytes() + QByteArray(1024 * 1024, ' '));
    const QString hugeOther = PathOf(u"huge.bin"_s);
    WriteBytes(hugeOther, QByteArray(1024 * 1024 + 1, 'x'));
    const auto cannotOpen = [](const QString& path) {
        return FakeMessageBoxes::Shown{
            u"設定ファイルを開けませんでした。\n%1\n通常のファイルではありません。"_s.arg(path),
            u"エラー"_s, MessageIcon::Warning};
    };
    const struct {
        const char* name;
        QString path;
        FakeMessageBoxes::Shown message;
    } cases[] = {
        {"a FIFO, which would block the open", fifo, cannotOpen(fifo)},
        {"a device without end", u"/dev/zero"_s, cannotOpen(u"/dev/zero"_s)},
        {"a settings file past a megabyte",
         huge,
         {u"設定ファイルを開けませんでした。\n%1\nファイルが大きすぎます（1 MB を超えています）。"_s
              .arg(huge),
          u"エラー"_s, MessageIcon::Warning}},
        {"another file past a megabyte", hugeOther, kWrongKindMessage},
    };
    for (const auto& c : cases) {
        AppState state;
        FakeMessageBoxes messages;
        EXPECT_EQ(Load(state, DisplaySetting{}, c.path, messages), Outcome::State::Failed)
            << c.name;
        EXPECT_EQ(messages.shown, std::vector{c.message}) << c.name;
    }
}

TEST_F(SettingsFileTest, AWindowsFileIsWrittenBackInCp932WhileEveryCharacterFits) {
    // "C:\データ\zeto.txt" and "ＭＳ Ｐゴシック" in CP932.
    const QByteArray cp932Path = "C:\\\x83\x66\x81\x5B\x83\x5E\\zeto.txt";
    const QByteArray cp932Font = "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
    const QString path = PathOf(u"windows.dat"_s);
    WriteBytes(path, DefaultFileWith({{2, cp932Path}, {5, cp932Font}}));
    AppState state;
    FakeMessageBoxes messages;
    ASSERT_EQ(Load(state, DisplaySetting{}, path, messages), Outcome::State::Done);
    DisplaySetting& record = state.Settings[0];

    const struct {
        const char* name;
        QString fontName;
        QByteArray fontLine;
        QByteArray pathLine;
    } cases[] = {
        {"the size changed", u"ＭＳ Ｐゴシック"_s, cp932Font, cp932Path},
        {"a font name in half-width kana", u"ｺﾞｼｯｸ"_s, "\xBA\xDE\xBC\xAF\xB8", cp932Path},
        {"a character CP932 lacks turns the file to UTF-8", u"ゴシック😀"_s, u"ゴシック😀"_s.toUtf8(),
         u"C:\\データ\\zeto.txt"_s.toUtf8()},
    };
    for (const auto& c : cases) {
        record.FontSize = 250;
        record.FontName = c.fontName;
        QString errorMessage;
        ASSERT_TRUE(Write(record, path, &errorMessage)) << errorMessage.toStdString();
        EXPECT_EQ(ReadBytes(path), DefaultFileWith({{2, c.pathLine},
                                                    {5, c.fontLine},
                                                    {6,
                                                     " 250          "
                                                     " 1            "
                                                     " 1 "}}))
            << c.name;
    }
}

}  // namespace
}  // namespace zeto
