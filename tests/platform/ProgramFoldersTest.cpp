// Where the program finds its data and keeps its settings.
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace zeto {

// Google Test finds this overload by argument-dependent lookup, so a failed comparison of two
// ProgramFolders shows both paths of each side instead of raw bytes.
void PrintTo(const ProgramFolders& folders, std::ostream* out) {
    *out << "data " << folders.Data.toStdString() << ", settings "
         << folders.Settings.toStdString();
}

namespace {

// Each layout under the temporary root tests one rule. Under usr, zeto.txt is a regular file in
// ../share/zeto, so the data folder is found there. Under bare the file is missing, and under odd
// it is a folder. In those two, and in portable (which has no share sibling), data and settings
// both fall back to the program folder. A named settings folder always replaces the settings path
// and is given exactly one trailing slash.
TEST(ProgramFoldersTest, InstalledDataMovesTheSettingsToTheUsersFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString top = root.path();
    for (const char* folder : {"usr/bin", "usr/share/zeto/japanese", "portable", "bare/bin",
                               "bare/share/zeto", "odd/bin", "odd/share/zeto/zeto.txt"}) {
        ASSERT_TRUE(QDir(top).mkpath(QString::fromUtf8(folder)));
    }
    // Only the usr layout gets the data text as a real file; the empty file is enough, since its
    // contents are never read here.
    QFile data(top + QStringLiteral("/usr/share/zeto/zeto.txt"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();
    // This folder is never created; the installed case expects the settings path to be this string
    // with /zeto/ appended.
    const QString config = top + QStringLiteral("/home/.config");
    // Resolved against the program folder with the result ending in a slash: top/usr/bin/ plus
    // ../share/zeto gives top/usr/share/zeto/.
    const QString relative = QStringLiteral("../share/zeto");

    const struct {
        const char* what;
        QString programFolder;
        QString settingsOverride;
        ProgramFolders expected;
    } cases[] = {
        {"installed",
         top + QStringLiteral("/usr/bin/"),
         QString(),
         {top + QStringLiteral("/usr/share/zeto/"), config + QStringLiteral("/zeto/")}},
        {"installed, folder named",
         top + QStringLiteral("/usr/bin/"),
         top + QStringLiteral("/mine//"),
         {top + QStringLiteral("/usr/share/zeto/"), top + QStringLiteral("/mine/")}},
        {"portable",
         top + QStringLiteral("/portable/"),
         QString(),
         {top + QStringLiteral("/portable/"), top + QStringLiteral("/portable/")}},
        {"portable, folder named",
         top + QStringLiteral("/portable/"),
         top + QStringLiteral("/mine"),
         {top + QStringLiteral("/portable/"), top + QStringLiteral("/mine/")}},
        {"data folder without the data text",
         top + QStringLiteral("/bare/bin/"),
         QString(),
         {top + QStringLiteral("/bare/bin/"), top + QStringLiteral("/bare/bin/")}},
        {"data text that is a folder",
         top + QStringLiteral("/odd/bin/"),
         QString(),
         {top + QStringLiteral("/odd/bin/"), top + QStringLiteral("/odd/bin/")}},
    };
    // Streaming c.what names the failing layout, because one test covers all six cases.
    for (const auto& c : cases) {
        EXPECT_EQ(FindProgramFolders(c.programFolder, relative, c.settingsOverride, config),
                  c.expected)
            << c.what;
    }
}

// The override conf is made absolute from QDir::currentPath(), not from the program folder
// /nowhere/, and it gains a trailing slash like the other settings paths.
TEST(ProgramFoldersTest, ARelativeSettingsFolderIsTakenFromTheWorkingFolder) {
    const ProgramFolders folders =
        FindProgramFolders(QStringLiteral("/nowhere/"), QStringLiteral("../share/zeto"),
                           QStringLiteral("conf"), QStringLiteral("/home/.config"));
    EXPECT_EQ(folders.Settings, QDir::currentPath() + QStringLiteral("/conf/"));
}

// Only an absolute value is kept, unchanged and without a trailing slash. Relative paths, ./
// paths, an unexpanded ~ and an empty value all give home plus /.config.
TEST(ProgramFoldersTest, OnlyAnAbsoluteXdgConfigHomeCounts) {
    const QString home = QStringLiteral("/home/user");
    const struct {
        QString xdgConfigHome;
        QString expected;
    } cases[] = {
        {QStringLiteral("/srv/cfg"), QStringLiteral("/srv/cfg")},
        {QStringLiteral("rel/cfg"), QStringLiteral("/home/user/.config")},
        {QStringLiteral("./cfg"), QStringLiteral("/home/user/.config")},
        {QStringLiteral("~/cfg"), QStringLiteral("/home/user/.config")},
        {QString(), QStringLiteral("/home/user/.config")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserConfigFolder(c.xdgConfigHome, home), c.expected)
            << c.xdgConfigHome.toStdString();
    }
}

// Folders that MakePrivateFolder creates along the path get mode 0700, and a parent that already
// exists keeps its 0755. Calling it on a folder that already exists still succeeds, while any path
// that is, or runs through, a regular file fails.
TEST(ProgramFoldersTest, MadeSettingsFoldersAreTheUsersAloneAndOthersAreLeftAlone) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString existing = root.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("shared")));
    ASSERT_EQ(chmod(QFile::encodeName(existing).constData(), 0755), 0);
    // Clearing the umask means a plain mkdir would leave 0777, so seeing 0700 afterwards shows the
    // function sets the mode itself rather than relying on the mask.
    const mode_t oldMask = umask(0);

    // The trailing slash is accepted, and both missing levels, .config and zeto, are created in
    // one call.
    EXPECT_TRUE(MakePrivateFolder(existing + QStringLiteral("/.config/zeto/")));
    EXPECT_TRUE(MakePrivateFolder(existing + QStringLiteral("/.config/zeto")))
        << "a folder already there";
    // The mask is restored before any check can fail, so later tests in the same process run with
    // the usual mask.
    umask(oldMask);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so a folder compares as 0700 and not as 040700.
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(existing), 0755u);
    EXPECT_EQ(modeOf(existing + QStringLiteral("/.config")), 0700u);
    EXPECT_EQ(modeOf(existing + QStringLiteral("/.config/zeto")), 0700u);

    QFile file(root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A regular file cannot hold a subfolder, so nothing can be made beneath it.
    EXPECT_FALSE(MakePrivateFolder(file.fileName() + QStringLiteral("/zeto")));
    EXPECT_FALSE(MakePrivateFolder(file.fileName()));
}

}  // namespace
}  // namespace zeto
