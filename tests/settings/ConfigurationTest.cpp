// The configuration file: the start-up list, saving it back, and the sound map.
#include "settings/Configuration.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include <sys/stat.h>

#include "SettingsFolderTest.h"
#include "fakes/FakeMessageBoxes.h"
#include "platform/Profile.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "settings/SoundMap.h"

namespace zeto {
namespace {

using test::FakeMessageBoxes;

// Expected entries of messages_.shown. kNotZetoMessage is the warning for a listed file that is
// not a settings file (see the FIFO and huge-file test). kPartialReadMessage is the warning for a
// settings file read only in part.
const FakeMessageBoxes::Shown kNotZetoMessage{
    QStringLiteral("このファイルはスクリーンセーバーZETOの設定ファイルではありません。"),
    QStringLiteral("エラー"), MessageIcon::Warning};
const FakeMessageBoxes::Shown kPartialReadMessage{
    QStringLiteral("途中でエラーが起きました。不適切な値である可能性があります。"),
    QStringLiteral("エラー"), MessageIcon::Warning};

// Works in the folder and state_ that SettingsFolderTest provides. Each test writes ZETO.ini and
// settings files there with WriteFile, then loads or saves them through the same calls the program
// uses.
class ConfigurationTest : public SettingsFolderTest {
protected:
    // Loads the list and shows what the program shows at start-up.
    void LoadList() {
        // LoadConfiguration returns one Outcome per problem, and each is passed to ShowReason. So
        // messages_.shown lists them in the order they arose, which the tests compare against
        // whole expected lists.
        for (const Outcome& problem : LoadConfiguration(state_)) {
            ShowReason(messages_, problem);
        }
    }

    // A default settings file told apart from the others by its font size.
    QString WriteSettings(const QString& name, std::int16_t fontSize) {
        // The record is built in a throwaway AppState so state_ is left alone. The font size is
        // the mark that tells the files apart after loading: 11 for a.dat, 33 for c.dat.
        AppState scratch;
        scratch.Settings.resize(1);
        SetDefaults(scratch, 0);
        scratch.Settings[0].FontSize = fontSize;
        // A failed write fails the test with its reason, but the path is still returned so the
        // caller can go on.
        const Outcome written = WriteSettingsFile(scratch.Settings[0], PathOf(name));
        EXPECT_TRUE(written.Ok()) << written.Reason().toStdString();
        return PathOf(name);
    }

    // "%1" in the text stands for the program folder.
    void WriteConfiguration(const QString& text) const {
        // A copy is needed because replace works in place and text is const. For example, "File
        // 0=%1/a.dat" becomes "File 0=" followed by the fixture folder and "/a.dat".
        QString withFolder = text;
        WriteFile(QStringLiteral("ZETO.ini"),
                  withFolder.replace(QStringLiteral("%1"), folder_.path()).toUtf8());
    }

    // The file paths of the loaded records, in list order.
    std::vector<QString> ListedPaths() const {
        std::vector<QString> paths;
        for (const DisplaySetting& record : state_.Settings) {
            paths.push_back(record.FilePath);
        }
        return paths;
    }

    // The expected record comes from the same SetDefaults call, with ProgramFolder copied because
    // default paths are built from it. A load that finds nothing usable must leave exactly this
    // one record.
    void ExpectOneDefaultRecord() const {
        AppState expected;
        expected.ProgramFolder = state_.ProgramFolder;
        expected.Settings.resize(1);
        SetDefaults(expected, 0);
        EXPECT_EQ(state_.Settings, expected.Settings);
    }

    FakeMessageBoxes messages_;
};

TEST_F(ConfigurationTest, KeepsTheUsableListedFilesInListOrder) {
    struct Case {
        const char* name;
        const char* configuration;
        std::vector<QString> expected;  // file names, or none for the one default record
    };
    // Count rules: keys past FileSuu are ignored, a negative count lists nothing, and 70000 reads
    // as 0. Section and key names ignore case, a repeated path is kept once, and folders and
    // wildcard paths are dropped.
    const std::vector<Case> cases = {
        {"a missing middle file is skipped",
         "[DataFile]\nFileSuu=3\nFile 0=%1/a.dat\nFile 1=%1/gone.dat\nFile 2=%1/c.dat\n",
         {QStringLiteral("a.dat"), QStringLiteral("c.dat")}},
        {"the same file twice is listed once",
         "[DataFile]\nFileSuu=2\nFile 0=%1/a.dat\nFile 1=%1/a.dat\n",
         {QStringLiteral("a.dat")}},
        {"a folder is skipped",
         "[DataFile]\nFileSuu=2\nFile 0=%1/sub\nFile 1=%1/c.dat\n",
         {QStringLiteral("c.dat")}},
        {"keys past the count are ignored",
         "[DataFile]\nFileSuu=1\nFile 0=%1/c.dat\nFile 1=%1/a.dat\n",
         {QStringLiteral("c.dat")}},
        {"names ignore case",
         "[datafile]\nfilesuu=2\nFILE 0=%1/c.dat\nfile 1=%1/a.dat\n",
         {QStringLiteral("c.dat"), QStringLiteral("a.dat")}},
        {"a wildcard path is skipped", "[DataFile]\nFileSuu=1\nFile 0=%1/*.dat\n", {}},
        {"a negative count lists nothing", "[DataFile]\nFileSuu=-4\nFile 0=%1/a.dat\n", {}},
        {"a count beyond 16 bits reads as 0", "[DataFile]\nFileSuu=70000\nFile 0=%1/a.dat\n", {}},
        {"an empty configuration", "", {}},
    };
    // The two font sizes let the check at 269 tell which file each loaded record was read from.
    WriteSettings(QStringLiteral("a.dat"), 11);
    WriteSettings(QStringLiteral("c.dat"), 33);
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sub")));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteConfiguration(QString::fromUtf8(c.configuration));
        // Each case starts from an empty list, so records from an earlier case cannot satisfy a
        // later one.
        state_.Settings.clear();
        LoadList();
        // An empty expectation means nothing usable was listed, so the load must fall back to the
        // one default record.
        if (c.expected.empty()) {
            ExpectOneDefaultRecord();
            continue;
        }
        std::vector<QString> expectedPaths;
        for (const QString& name : c.expected) {
            expectedPaths.push_back(PathOf(name));
        }
        EXPECT_EQ(ListedPaths(), expectedPaths);
        // A loaded record carries its file's contents and is not Modified, unlike a default
        // record, which SetDefaults marks Modified.
        for (const DisplaySetting& record : state_.Settings) {
            EXPECT_EQ(record.FontSize, record.FilePath.endsWith(QStringLiteral("a.dat")) ? 11 : 33);
            EXPECT_FALSE(record.Modified);
        }
    }
    // Dropped entries are silent: none of these cases shows any message.
    EXPECT_TRUE(messages_.shown.empty());
}

// With no ZETO.ini, a RandomOrder left true beforehand must come back false.
TEST_F(ConfigurationTest, AMissingConfigurationGivesOneDefaultRecord) {
    state_.RandomOrder = true;
    LoadList();
    ExpectOneDefaultRecord();
    EXPECT_FALSE(state_.RandomOrder);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ConfigurationTest, OnlyDisRandOneMeansRandomOrder) {
    struct Case {
        const char* value;
        bool random;
    };
    // Only the exact value 1 turns random order on. 65537 would be 1 if cut to 16 bits, yet it
    // reads as off, as do 2, -1 and an empty value.
    const Case cases[] = {
        {"1", true}, {"0", false}, {"2", false}, {"-1", false}, {"65537", false}, {"", false},
    };
    for (const Case& c : cases) {
        // There is no [DataFile] section, so each load also gives the default record; only
        // RandomOrder is checked.
        WriteConfiguration(QStringLiteral("[Random]\nDisRand=") + QString::fromLatin1(c.value));
        LoadList();
        EXPECT_EQ(state_.RandomOrder, c.random) << c.value;
    }
}

TEST_F(ConfigurationTest, ShowsTheSettingsFileMessagesAndKeepsAPartlyReadFile) {
    const QString good = WriteSettings(QStringLiteral("good.dat"), 11);
    const QString damaged = WriteSettings(QStringLiteral("damaged.dat"), 22);
    QFile damagedFile(damaged);
    ASSERT_TRUE(damagedFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = damagedFile.readAll().split('\n');
    damagedFile.close();
    // Only the first 20 lines of the written file are kept, so reading stops partway. The font
    // size must come within those lines, since 22 is still expected at 314.
    WriteFile(QStringLiteral("damaged.dat"), lines.mid(0, 20).join('\n') + '\n');
    // other.dat lacks the settings-file header, so it is dropped with kNotZetoMessage.
    WriteFile(QStringLiteral("other.dat"), "not a settings file\r\n");

    WriteConfiguration(QStringLiteral(
        "[DataFile]\nFileSuu=3\nFile 0=%1/other.dat\nFile 1=%1/damaged.dat\nFile 2=%1/good.dat\n"));
    LoadList();

    // The damaged file stays in the list despite its error, and the messages follow list order.
    EXPECT_EQ(ListedPaths(), (std::vector<QString>{damaged, good}));
    EXPECT_EQ(state_.Settings[0].FontSize, 22) << "what was read before the damage stays";
    EXPECT_EQ(messages_.shown,
              (std::vector<FakeMessageBoxes::Shown>{kNotZetoMessage, kPartialReadMessage}));
}

TEST_F(ConfigurationTest, SavesTheListAndLeavesLeftoverKeysInert) {
    state_.Settings.resize(5);
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("s%1.dat").arg(i);
        state_.Settings[static_cast<std::size_t>(i)].FilePath =
            WriteSettings(name, static_cast<std::int16_t>(i + 1));
    }
    // Slot 3 has no path. The save still writes a File 3 key, with an empty value, which is why
    // the "none" default does not come back at 335.
    state_.Settings[3].FilePath.clear();  // never saved
    // The second argument is what is stored as DisRand: true writes 1 here and false writes 0 at
    // 341. state_.RandomOrder itself is not changed by saving.
    ASSERT_TRUE(SaveFileList(state_, true).Ok());

    const QString file = ConfigurationFile(state_);
    const QString section = QStringLiteral("DataFile");
    const ProfileDocument longList = ProfileDocument::Load(file);
    EXPECT_EQ(longList.ReadInt(section, QStringLiteral("FileSuu"), -1), 5);
    EXPECT_EQ(longList.ReadString(section, QStringLiteral("File 4"), QString(), 100),
              PathOf(QStringLiteral("s4.dat")));
    EXPECT_EQ(longList.ReadString(section, QStringLiteral("File 3"), QStringLiteral("none"), 100),
              QString());
    EXPECT_EQ(longList.ReadInt(QStringLiteral("Random"), QStringLiteral("DisRand"), -1), 1);

    // Shrinking to two records lowers the count, but File 2 to File 4 stay in the file (File 4 is
    // still read at 347). They stay inert because loading reads only as many keys as the count
    // says.
    state_.Settings.resize(2);
    state_.RandomOrder = true;
    ASSERT_TRUE(SaveFileList(state_, false).Ok());
    EXPECT_TRUE(state_.RandomOrder) << "the order option takes effect at the next start";
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The raw bytes show the count key spelled "Filesuu". It is still found as FileSuu because
    // names ignore case.
    EXPECT_TRUE(saved.readAll().contains("\nFilesuu=2\n"));
    const ProfileDocument shortList = ProfileDocument::Load(file);
    EXPECT_EQ(shortList.ReadString(section, QStringLiteral("File 4"), QString(), 100),
              PathOf(QStringLiteral("s4.dat")));
    EXPECT_EQ(shortList.ReadInt(QStringLiteral("Random"), QStringLiteral("DisRand"), -1), 0);

    // The reload honours the new count of 2 and DisRand=0.
    LoadList();
    EXPECT_EQ(ListedPaths(), (std::vector<QString>{PathOf(QStringLiteral("s0.dat")),
                                                   PathOf(QStringLiteral("s1.dat"))}));
    EXPECT_FALSE(state_.RandomOrder);
}

TEST_F(ConfigurationTest, ReportsAConfigurationThatCannotBeWritten) {
    // A settings folder that does not exist makes the write fail, and the check after it ensures
    // no configuration file is left behind.
    state_.SettingsFolder = PathOf(QStringLiteral("missing/"));
    state_.Settings.resize(1);
    EXPECT_TRUE(SaveFileList(state_, false).Failed());
    EXPECT_FALSE(QFile::exists(ConfigurationFile(state_)));
}

// Only an existing regular file counts. odd?.dat exists on disk but gives false, like a * pattern,
// a folder, a missing file or an empty path.
TEST_F(ConfigurationTest, FileExistsOnlyForPlainExistingFiles) {
    WriteFile(QStringLiteral("plain.dat"), "x");
    WriteFile(QStringLiteral("odd?.dat"), "x");
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sub")));
    struct Case {
        QString path;
        bool exists;
    };
    const Case cases[] = {
        {PathOf(QStringLiteral("plain.dat")), true}, {PathOf(QStringLiteral("odd?.dat")), false},
        {PathOf(QStringLiteral("*.dat")), false},    {PathOf(QStringLiteral("sub")), false},
        {PathOf(QStringLiteral("gone.dat")), false}, {QString(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path.toStdString();
    }
}

// Only nulls at the end are removed. An inner null is kept, and a string made only of nulls
// becomes empty.
TEST(TrimNullsTest, RemovesOnlyTrailingNulls) {
    const QChar nul(u'\0');
    EXPECT_EQ(WithoutTrailingNulls(QStringLiteral("a.dat") + nul + nul), QStringLiteral("a.dat"));
    EXPECT_EQ(WithoutTrailingNulls(QStringLiteral("a") + nul + QStringLiteral("b")),
              QStringLiteral("a") + nul + QStringLiteral("b"));
    EXPECT_EQ(WithoutTrailingNulls(QString(3, nul)), QString());
}

TEST_F(ConfigurationTest, ReadsTheSoundMap) {
    // Only the [display] section (matched in any case) is read, so File 0 under [DataFile] is no
    // sound. A Dis value gives its first character: "12" gives "1", "あい" gives "あ", and the emoji
    // keeps its whole character. Sound names lose surrounding spaces. An empty Dis 1 still keeps
    // its sound name, and missing keys leave a row empty.
    WriteConfiguration(QStringLiteral(
        "[DataFile]\nFile 0=not a sound\n"
        "[display]\ndis 0=12\nFile 0=Point\nDis 1=\nFile 1=Unused\nDis 2=あい\nFile 2=  a  \n"
        "Dis 3=😀x\n"));
    const std::array<SoundMapRow, 5> rows = ReadSoundMap(ConfigurationFile(state_));
    const std::array<std::pair<QString, QString>, 5> expected{{
        {QStringLiteral("1"), QStringLiteral("Point")},
        {QString(), QStringLiteral("Unused")},
        {QStringLiteral("あ"), QStringLiteral("a")},
        {QStringLiteral("😀"), QString()},
        {QString(), QString()},
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].Character, expected[r].first) << "row " << r;
        EXPECT_EQ(rows[r].SoundName, expected[r].second) << "row " << r;
    }

    // A missing file gives five empty rows rather than an error.
    for (const SoundMapRow& row : ReadSoundMap(PathOf(QStringLiteral("none.ini")))) {
        EXPECT_TRUE(row.Character.isEmpty() && row.SoundName.isEmpty());
    }
}

TEST_F(ConfigurationTest, ALongJapanesePathSurvivesARestartAndAClose) {
    // Three bytes a character in UTF-8: well past the 99 bytes a value once held.
    const QString folder = QStringLiteral(
        "スクリーンセーバーの設定/数字の表示/円周率の桁/長いフォルダーの名前/十桁ごと");
    ASSERT_TRUE(QDir(folder_.path()).mkpath(folder));
    // About 40 characters at three bytes each push the path past the 150 bytes asserted below.
    const QString path = WriteSettings(folder + QStringLiteral("/設定ファイル.dat"), 44);
    ASSERT_GE(path.toUtf8().size(), 150);
    state_.Settings.assign(1, DisplaySetting{});
    state_.Settings[0].FilePath = path;
    ASSERT_TRUE(SaveFileList(state_, false).Ok());

    // Each pass loads what the previous save wrote. The path must therefore survive two
    // load-and-save round trips unchanged.
    for (const char* step : {"restart", "close, then restart"}) {
        LoadList();
        EXPECT_EQ(ListedPaths(), std::vector<QString>{path}) << step;
        EXPECT_EQ(state_.Settings[0].FontSize, 44) << step;
        ASSERT_TRUE(SaveFileList(state_, false).Ok()) << step;
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ConfigurationTest, ListedSpecialFilesAreSkippedAndHugeOnesRefused) {
    const QString good = WriteSettings(QStringLiteral("good.dat"), 11);
    // A FIFO and /dev/zero are listed beside regular files. Both are dropped without any message,
    // as the comment at 450 sets out.
    ASSERT_EQ(mkfifo(QFile::encodeName(PathOf(QStringLiteral("fifo.dat"))).constData(), 0600), 0);
    // huge.dat has the settings-file header followed by 2 MB, over the 1 MB limit in the message,
    // so it is refused as too large. huge.bin has no header and gets kNotZetoMessage instead.
    WriteFile(QStringLiteral("huge.dat"), "ZETO\r\n" + QByteArray(2 * 1024 * 1024, '1'));
    WriteFile(QStringLiteral("huge.bin"), QByteArray(2 * 1024 * 1024, '\xFF'));
    WriteConfiguration(QStringLiteral(
        "[DataFile]\nFileSuu=5\nFile 0=%1/fifo.dat\nFile 1=/dev/zero\nFile 2=%1/huge.dat\n"
        "File 3=%1/huge.bin\nFile 4=%1/good.dat\n"));

    LoadList();

    EXPECT_EQ(ListedPaths(), std::vector<QString>{good});
    const FakeMessageBoxes::Shown tooLarge{
        QStringLiteral("設定ファイルを開けませんでした。\n%1\nファイルが大きすぎます（1 MB "
                       "を超えています）。")
            .arg(PathOf(QStringLiteral("huge.dat"))),
        QStringLiteral("エラー"), MessageIcon::Warning};
    EXPECT_EQ(messages_.shown, (std::vector<FakeMessageBoxes::Shown>{tooLarge, kNotZetoMessage}))
        << "a FIFO or device counts as missing; a huge settings file is too large, a huge other "
           "file is not a settings file";
}

TEST_F(ConfigurationTest, AWindowsConfigurationStaysCp932WhenSaved) {
    // [Display] with あ and 音 in CP932, then the list.
    const QByteArray display = "[Display]\r\nDis 0=\x82\xA0\r\nFile 0=\x89\xB9\r\n";
    WriteFile(QStringLiteral("ZETO.ini"), display + "[DataFile]\r\nFilesuu=0\r\n");
    state_.Settings.assign(1, DisplaySetting{});
    state_.Settings[0].FilePath = QStringLiteral("C:\\データ.dat");
    // The save must return the [Display] lines unchanged and write the list in the file's own
    // encoding with CRLF line ends. A blank line goes before the appended [Random] section.
    ASSERT_TRUE(SaveFileList(state_, true).Ok());

    QFile saved(ConfigurationFile(state_));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(),
              display +
                  "[DataFile]\r\nFilesuu=1\r\nFile 0=C:\\\x83\x66\x81\x5B\x83\x5E.dat\r\n"
                  "\r\n[Random]\r\nDisRand=1\r\n");
    // The sound name still decodes after the save, so the [Display] section was not converted.
    EXPECT_EQ(ReadSoundMap(ConfigurationFile(state_))[0].SoundName, QStringLiteral("音"));
}

// Written by hand in UTF-8 without a byte order mark, as an editor saves it.
TEST_F(ConfigurationTest, AnAccentedPathSurvivesAStartAndACloseByteForByte) {
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("texts/café")));
    const QString accented = WriteSettings(QStringLiteral("texts/café/s.dat"), 21);
    const QString greek = WriteSettings(QStringLiteral("texts/αβγ.dat"), 22);
    // The file is built as UTF-8 from the same path strings, with DisRand=0 to match the false
    // passed at 485. The byte comparison at 489 then shows an unchanged list is written back
    // exactly.
    const QByteArray bytes = ("[DataFile]\nFileSuu=2\nFile 0=" + accented + "\nFile 1=" + greek +
                              "\n[Random]\nDisRand=0\n")
                                 .toUtf8();
    WriteFile(QStringLiteral("ZETO.ini"), bytes);

    LoadList();
    EXPECT_EQ(ListedPaths(), (std::vector<QString>{accented, greek}));
    EXPECT_EQ(state_.Settings[0].FontSize, 21);
    ASSERT_TRUE(SaveFileList(state_, false).Ok());

    QFile saved(ConfigurationFile(state_));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), bytes);
    EXPECT_TRUE(messages_.shown.empty());
}

// One entry written in UTF-8 and one naming a file in bytes of no encoding (a name from another
// system): the first is read as UTF-8 and kept, and the line of the second, which the shorter list
// leaves inert, is written back as it was read.
TEST_F(ConfigurationTest, EachEntryIsReadInItsOwnEncodingAndAnUnusedOneKeepsItsBytes) {
    const QString plain = WriteSettings(QStringLiteral("plain.dat"), 21);
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("データ")));
    const QString japanese = WriteSettings(QStringLiteral("データ/設定.dat"), 22);
    const QByteArray unusable = QFile::encodeName(folder_.path()) + "/bad\xFF\xFE.dat";
    const QByteArray list = "[DataFile]\nFileSuu=3\nFile 0=" + japanese.toUtf8() +
                            "\nFile 1=" + plain.toUtf8() + "\nFile 2=" + unusable + "\n";
    WriteFile(QStringLiteral("ZETO.ini"), list);

    LoadList();
    EXPECT_EQ(ListedPaths(), (std::vector<QString>{japanese, plain}));
    // Only two paths were usable, so the save writes a count of 2. File 2 becomes an inert line
    // that must keep its bytes.
    ASSERT_TRUE(SaveFileList(state_, false).Ok());

    QFile saved(ConfigurationFile(state_));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Only the count changes. The leftover line is unchanged, and a blank line plus [Random] is
    // appended.
    EXPECT_EQ(saved.readAll(), "[DataFile]\nFileSuu=2\nFile 0=" + japanese.toUtf8() +
                                   "\nFile 1=" + plain.toUtf8() + "\nFile 2=" + unusable +
                                   "\n\n[Random]\nDisRand=0\n");
    EXPECT_TRUE(messages_.shown.empty());
}

// A list far past what any user keeps is still read whole and saved whole, through a symbolic
// link too; past the read limit it is refused, with the reason, and left as it was.
TEST_F(ConfigurationTest, AHugeConfigurationKeepsItsTailOrIsNotWritten) {
    QByteArray huge = "[Random]\nDisRand=1\n[DataFile]\nFilesuu=0\n";
    // Comment lines of about 100 bytes are added until the text passes 5 MB, putting the [Tail]
    // section far from the start of the file.
    while (huge.size() < 5 * 1024 * 1024) {
        huge += "; " + QByteArray(100, 'x') + "\n";
    }
    huge += "[Tail]\nLast=kept\n";
    // The same content is tried as a plain file and behind a symbolic link. The save must write
    // through the link and keep it, keep the tail, and leave no .bak file.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "symbolic link" : "file");
        // Removing the file first clears whatever the previous pass left, whether a link or a
        // file.
        QFile::remove(ConfigurationFile(state_));
        WriteFile(QStringLiteral("real.ini"), huge);
        if (linked) {
            ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("real.ini")), ConfigurationFile(state_)));
        } else {
            ASSERT_TRUE(
                QFile::rename(PathOf(QStringLiteral("real.ini")), ConfigurationFile(state_)));
        }
        LoadList();
        EXPECT_TRUE(state_.RandomOrder);
        ASSERT_TRUE(SaveFileList(state_, false).Ok());
        EXPECT_EQ(ProfileDocument::Load(ConfigurationFile(state_))
                      .ReadString(QStringLiteral("Tail"), QStringLiteral("Last"), QString()),
                  QStringLiteral("kept"));
        EXPECT_EQ(ProfileDocument::Load(ConfigurationFile(state_))
                      .ReadInt(QStringLiteral("Random"), QStringLiteral("DisRand"), -1),
                  0);
        EXPECT_EQ(QFileInfo(ConfigurationFile(state_)).isSymLink(), linked);
        EXPECT_FALSE(QFile::exists(ConfigurationFile(state_) + QStringLiteral(".bak")));
    }

    QByteArray tooLarge = huge;
    // Whole copies are appended until the size is strictly past kReadLimit. The copies repeat
    // [Random], but DisRand=1 is still what loading sees at 555.
    while (tooLarge.size() <= ProfileDocument::kReadLimit) {
        tooLarge += huge;
    }
    QFile::remove(ConfigurationFile(state_));
    WriteFile(QStringLiteral("ZETO.ini"), tooLarge);
    LoadList();
    EXPECT_TRUE(state_.RandomOrder) << "what was read is used";
    const Outcome saved = SaveFileList(state_, false);
    EXPECT_FALSE(saved.Ok());
    // The reason begins with the same too-large wording as the settings-file message at 445. The
    // file must then be found byte for byte as it was.
    EXPECT_TRUE(saved.Reason().startsWith(QStringLiteral("ファイルが大きすぎます")))
        << saved.Reason().toStdString();
    QFile kept(ConfigurationFile(state_));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.size(), tooLarge.size());
    EXPECT_TRUE(kept.readAll() == tooLarge) << "the file is as it was";
}

}  // namespace
}  // namespace zeto
