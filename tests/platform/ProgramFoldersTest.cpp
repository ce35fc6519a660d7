// Where the program finds its data and keeps its settings.
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zeto {

void PrintTo(const ProgramFolders& folders, std::ostream* out) {
    *out << "data " << folders.Data.toStdString() << ", settings "
         << folders.Settings.toStdString();
}

namespace {

TEST(ProgramFoldersTest, InstalledDataMovesTheSettingsToTheUsersFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString top = root.path();
    for (const char* folder : {"usr/bin", "usr/share/zeto/japanese", "portable", "bare/bin",
                               "bare/share/zeto", "odd/bin", "odd/share/zeto/zeto.txt"}) {
        ASSERT_TRUE(QDir(top).mkpath(QString::fromUtf8(folder)));
    }
    QFile data(top + QStringLiteral("/usr/share/zeto/zeto.txt"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();
    const QString config = top + QStringLiteral("/home/.config");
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
    for (const auto& c : cases) {
        EXPECT_EQ(FindProgramFolders(c.programFolder, relative, c.settingsOverride, config),
                  c.expected)
            << c.what;
    }
}

TEST(ProgramFoldersTest, ARelativeSettingsFolderIsTakenFromTheWorkingFolder) {
    const ProgramFolders folders =
        FindProgramFolders(QStringLiteral("/nowhere/"), QStringLiteral("../share/zeto"),
                           QStringLiteral("conf"), QStringLiteral("/home/.config"));
    EXPECT_EQ(folders.Settings, QDir::currentPath() + QStringLiteral("/conf/"));
}

}  // namespace
}  // namespace zeto
