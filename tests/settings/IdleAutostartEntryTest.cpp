// The autostart entry that starts the idle watcher: its text, its Exec line quoted so that a
// desktop runs the program at any path, and writing and removing it without ever going through a
// link or over a folder.
#include "settings/IdleAutostartEntry.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "support/ScopedEnvironmentVariable.h"

namespace zeto {
namespace {

// Returns an empty array when the file cannot be opened, so a missing file simply compares unequal
// to any non-empty expected bytes.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ZETO_TEST_DATA must expand to a string literal, because it is joined to "/idle_start/" by
// adjacent-literal concatenation before QStringLiteral sees it.
QByteArray Expected(const char* name) {
    return ReadBytes(QStringLiteral(ZETO_TEST_DATA "/idle_start/") + QString::fromUtf8(name));
}

// An ASSERT inside a void helper returns only from the helper, so a failed open is reported but
// the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Plain paths, including non-ASCII text, '-', '.', '_', '=' and ',', stay bare. A space, tab,
// newline, apostrophe or any shell special character makes the whole argument quoted. Tab and
// newline then appear as the two-character escapes \t and \n.
TEST(ExecArgumentTest, QuotesOnlyWhatTheDesktopEntryRulesReserve) {
    // argument | as written in the file
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("/usr/bin/zeto"), QStringLiteral("/usr/bin/zeto")},
        {QStringLiteral("/opt/日本語/zeto-1.5_a=b,c"),
         QStringLiteral("/opt/日本語/zeto-1.5_a=b,c")},
        {QStringLiteral("/opt/my apps/zeto"), QStringLiteral("\"/opt/my apps/zeto\"")},
        {QStringLiteral("/a\tb"), QStringLiteral("\"/a\\tb\"")},
        {QStringLiteral("/a\nb"), QStringLiteral("\"/a\\nb\"")},
        {QStringLiteral("/it's"), QStringLiteral("\"/it's\"")},
        {QStringLiteral("/~user/a;b&c|d<e>f*g?h#i(j)"),
         QStringLiteral("\"/~user/a;b&c|d<e>f*g?h#i(j)\"")},
        // Inside the quotes a backslash goes before " ` $ \, and the string value's own escape
        // doubles every backslash again.
        {QStringLiteral("/a \"b\""), QStringLiteral("\"/a \\\\\"b\\\\\"\"")},
        {QStringLiteral("/$HOME"), QStringLiteral("\"/\\\\$HOME\"")},
        {QStringLiteral("/`x`"), QStringLiteral("\"/\\\\`x\\\\`\"")},
        {QStringLiteral("/a\\b"), QStringLiteral("\"/a\\\\\\\\b\"")},
        // Field codes start with %, so a literal one is doubled, quoted or not.
        {QStringLiteral("/100%/zeto"), QStringLiteral("/100%%/zeto")},
        {QStringLiteral("/100% sure/%u"), QStringLiteral("\"/100%% sure/%%u\"")},
    };
    // Each failing case prints its argument, because the table holds no case names.
    for (const auto& [argument, written] : cases) {
        EXPECT_EQ(ExecArgument(argument), written) << argument.toStdString();
    }
}

// The second path puts non-ASCII text, a space, double quotes, '$', backticks and '%' in one
// entry. One fixture therefore shows quoting, the inner backslash escapes and the '%%' doubling
// together.
TEST(IdleAutostartEntryTest, TheEntryRunsTheProgramWithTheWatcherOption) {
    EXPECT_EQ(IdleAutostartEntry(QStringLiteral("/usr/bin/zeto")),
              Expected("org.zeto.ZETO.idle.desktop"));
    EXPECT_EQ(IdleAutostartEntry(QStringLiteral("/home/鈴木/My \"ZETO\" $5 `x` 100%/zeto")),
              Expected("quoted.desktop"));
}

// Only an absolute XDG_CONFIG_HOME is used. A relative, empty or unset value all fall back to
// .config/autostart under the home path.
TEST(IdleAutostartEntryTest, TheFolderComesFromXdgConfigHomeWhenItIsAbsolute) {
    const test::ScopedEnvironmentVariable configHome("XDG_CONFIG_HOME", std::nullopt);
    const QString fallback = QDir::homePath() + QStringLiteral("/.config/autostart");
    // value (nothing: unset) | folder
    for (const auto& [value, folder] :
         {std::pair{std::optional<QByteArray>("/x/conf"), QStringLiteral("/x/conf/autostart")},
          std::pair{std::optional<QByteArray>("relative/conf"), fallback},
          std::pair{std::optional<QByteArray>(""), fallback},
          std::pair{std::optional<QByteArray>(), fallback}}) {
        // The same object sets each value in turn, so every case starts from the variable as this
        // line leaves it, not from the outer environment.
        configHome.Set(value);
        // value_or labels the unset case "(unset)" in the failure message, since a nullopt has no
        // bytes to print.
        EXPECT_EQ(ThisUsersAutostartFolder(), folder) << value.value_or("(unset)").constData();
    }
}

// Each test gets a fresh temporary directory. folder_ is two levels down, at config/autostart, and
// neither level exists at the start.
class IdleAutostartFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch_.isValid()); }

    QString Path(const QString& name) const { return scratch_.filePath(name); }

    QTemporaryDir scratch_;
    // scratch_ is declared before folder_ and entry_, so it is constructed first and filePath sees
    // a real directory. Moving these fields above it would read an unconstructed QTemporaryDir.
    const QString folder_ = scratch_.filePath(QStringLiteral("config/autostart"));
    // The entry's path comes from the folder alone. The listing in the next test shows the file
    // name it yields, org.zeto.ZETO.idle.desktop.
    const QString entry_ = IdleAutostartEntryPath(folder_);
};

// One write must create both missing levels, config and config/autostart, with mode 0700.
TEST_F(IdleAutostartFileTest, WritingMakesTheMissingFoldersForTheUserAlone) {
    const Outcome written = WriteIdleAutostartEntry(folder_, QStringLiteral("/usr/bin/zeto"));
    ASSERT_TRUE(written.Ok()) << written.Reason().toStdString();
    EXPECT_EQ(ReadBytes(entry_), Expected("org.zeto.ZETO.idle.desktop"));
    EXPECT_TRUE(HasIdleAutostartEntry(folder_));
    for (const QString& made : {folder_, Path(QStringLiteral("config"))}) {
        // Masking st_mode with 0777 drops the file-type bits and keeps the permission bits. 0700
        // means read, write and search for the owner and nothing for group or others.
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made.toStdString();
    }

    // Written again for a program that moved.
    ASSERT_TRUE(WriteIdleAutostartEntry(folder_, QStringLiteral("/opt/zeto")).Ok());
    // /opt/zeto needs no quoting, so the rewritten Exec line is the bare path followed by --idle.
    EXPECT_TRUE(ReadBytes(entry_).contains("\nExec=/opt/zeto --idle\n"));
    // QDir::Hidden is included so that a dot-named temporary file would show up in the listing and
    // fail the comparison.
    EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("org.zeto.ZETO.idle.desktop")})
        << "no temporary file is left beside it";
}

// Removal succeeds when there is nothing to remove: first with no folder, then with an empty
// folder. A real removal takes only the entry's own file.
TEST_F(IdleAutostartFileTest, RemovingTakesARegularFileAndIsDoneWhenThereIsNone) {
    EXPECT_TRUE(RemoveIdleAutostartEntry(folder_).Ok()) << "no folder";
    ASSERT_TRUE(QDir().mkpath(folder_));
    EXPECT_TRUE(RemoveIdleAutostartEntry(folder_).Ok()) << "no entry";
    // A second .desktop file in the same folder shows that removal deletes only the entry's own
    // name.
    WriteFile(Path(QStringLiteral("config/autostart/other.desktop")), "[Desktop Entry]\n");
    ASSERT_TRUE(WriteIdleAutostartEntry(folder_, QStringLiteral("/usr/bin/zeto")).Ok());

    const Outcome removed = RemoveIdleAutostartEntry(folder_);
    EXPECT_TRUE(removed.Ok()) << removed.Reason().toStdString();
    EXPECT_FALSE(QFileInfo::exists(entry_));
    EXPECT_FALSE(HasIdleAutostartEntry(folder_));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("config/autostart/other.desktop"))));
}

// A symbolic link at the entry's path is refused. The link stays, its target keeps its bytes, and
// HasIdleAutostartEntry does not count the link. A directory at that path is refused next, with a
// different reason.
TEST_F(IdleAutostartFileTest, WhatIsNotARegularFileIsNeitherRemovedNorFollowed) {
    ASSERT_TRUE(QDir().mkpath(folder_));
    const QString target = Path(QStringLiteral("elsewhere.desktop"));
    WriteFile(target, "[Desktop Entry]\nExec=mine\n");
    ASSERT_TRUE(QFile::link(target, entry_));

    Outcome removed = RemoveIdleAutostartEntry(folder_);
    EXPECT_FALSE(removed.Ok());
    EXPECT_EQ(removed.Reason(), QStringLiteral("通常のファイルではありません。"));
    EXPECT_TRUE(QFileInfo(entry_).isSymLink());
    EXPECT_EQ(ReadBytes(target), "[Desktop Entry]\nExec=mine\n");
    EXPECT_FALSE(HasIdleAutostartEntry(folder_)) << "a link is not the entry";

    ASSERT_TRUE(QFile::remove(entry_));
    ASSERT_TRUE(QDir().mkdir(entry_));
    removed = RemoveIdleAutostartEntry(folder_);
    EXPECT_EQ(removed.Reason(), QStringLiteral("ファイルではなくフォルダーです。"));
    EXPECT_TRUE(QFileInfo(entry_).isDir());
}

TEST_F(IdleAutostartFileTest, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
    // A file where the autostart folder should be.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("config"))));
    // A regular file takes the place of the autostart folder. The reason quotes that path through
    // %1, and the file keeps its bytes.
    WriteFile(folder_, "not a folder");
    Outcome written = WriteIdleAutostartEntry(folder_, QStringLiteral("/usr/bin/zeto"));
    EXPECT_FALSE(written.Ok());
    EXPECT_EQ(
        written.Reason(),
        QStringLiteral("「%1」がフォルダーではないので、フォルダーを作れません。").arg(folder_));
    EXPECT_EQ(ReadBytes(folder_), "not a folder");

    // A folder where the entry should be.
    ASSERT_TRUE(QFile::remove(folder_));
    // mkpath creates the autostart folder and also a directory under the entry's own name. The
    // write must then meet a folder where its file belongs.
    ASSERT_TRUE(QDir().mkpath(entry_));
    written = WriteIdleAutostartEntry(folder_, QStringLiteral("/usr/bin/zeto"));
    EXPECT_FALSE(written.Ok());
    EXPECT_EQ(written.Reason(), QStringLiteral("ファイルではなくフォルダーです。"));
    EXPECT_TRUE(QFileInfo(entry_).isDir());
}

// GLib reads the entry as GNOME's session does: the program at an awkward path gets exactly
// "--idle". (GLib looks for the program before it undoes "%%", so it cannot run one whose path
// holds a "%", though the doubled "%" is what the rules ask.)
TEST_F(IdleAutostartFileTest, GioLaunchesTheProgramAtAPathWithSpacesAndQuotes) {
    // The test fails rather than skips when gio is not on PATH.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    ASSERT_FALSE(gio.isEmpty()) << "gio (libglib2.0-bin) is needed";
    // The folder name holds a space, double quotes, $HOME, backticks, an apostrophe, a backslash
    // and parentheses, which covers each quoting rule of ExecArgument except '%'.
    const QString programFolder = Path(QStringLiteral("My \"ZETO\" $HOME `x` it's\\here (1)"));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    const QString program = programFolder + QStringLiteral("/zeto");
    // The program writes the record to a .new file and then renames it into place. Once the record
    // exists it is therefore complete, and the wait loop below relies on that.
    const QString record = Path(QStringLiteral("record"));
    // The stand-in writes its own path and each argument on a line of its own.
    WriteFile(program, QStringLiteral(
                           "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '%1.new'\nmv '%1.new' '%1'\n")
                           .arg(record)
                           .toUtf8());
    // Owner read, write and execute are enough for gio to run the script as this user.
    ASSERT_TRUE(
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(WriteIdleAutostartEntry(folder_, program).Ok());

    QProcess launch;
    // gio launch reads the entry as a desktop file, undoes the Exec quoting and starts the
    // program.
    launch.start(gio, {QStringLiteral("launch"), entry_});
    ASSERT_TRUE(launch.waitForFinished(60000));
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().constData();
    // The record is awaited apart from gio's own exit, polling every 20 ms for up to 60 seconds.
    const QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(record) && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    // $0 must be the full awkward path and the only argument must be --idle. This proves the
    // quoting in the Exec line was undone exactly.
    EXPECT_EQ(QString::fromUtf8(ReadBytes(record)), program + QStringLiteral("\n--idle\n"));
}

}  // namespace
}  // namespace zeto
