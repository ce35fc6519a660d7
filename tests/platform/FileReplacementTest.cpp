// Replacing files whole: the temporary files a killed save left are removed by the next save in
// their folder, and nothing else is; a name near the length limit still gets a temporary file.
#include "platform/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zeto {
namespace {

class FileReplacementTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes = "left") const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadBytes(const QString& name) const {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QStringList Entries(const QString& subfolder = QString()) const {
        QStringList entries =
            QDir(PathOf(subfolder))
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }

    QTemporaryDir folder;
};

TEST_F(FileReplacementTest, ASaveRemovesOnlyOurOwnLeftoversInItsFolder) {
    // What a killed save of this or another file in the folder left.
    WriteFile(QStringLiteral(".a.dat.zeto-save-Ab12Cd"));
    WriteFile(QStringLiteral(".ZETO.ini.zeto-save-x9Y8z7"));

    // Names not of the pattern, and files of the pattern that are not ours to remove.
    for (const char* name :
         {".a.dat.zeto-save-Ab12C", ".a.dat.zeto-save-Ab!2Cd", ".zeto-save-Ab12Cd", "a.dat.Ab12Cd",
          "a.dat.zeto-save-Ab12Cd", "a.dat", "target"}) {
        WriteFile(QString::fromLatin1(name));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(".dir.zeto-save-Ab12Cd")));
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("target")),
                            PathOf(QStringLiteral(".link.zeto-save-Ab12Cd"))));
    ASSERT_EQ(
        mkfifo(QFile::encodeName(PathOf(QStringLiteral(".fifo.zeto-save-Ab12Cd"))).constData(),
               0600),
        0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    WriteFile(QStringLiteral("sub/.a.dat.zeto-save-Ab12Cd"));
    // A save under way in another process holds its temporary file locked.
    WriteFile(QStringLiteral(".held.zeto-save-Ab12Cd"));
    QFile held(PathOf(QStringLiteral(".held.zeto-save-Ab12Cd")));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    // Only the superuser can give a file to another user.
    if (geteuid() == 0) {
        const QString theirs = QStringLiteral(".theirs.zeto-save-Ab12Cd");
        WriteFile(theirs);
        ASSERT_EQ(chown(QFile::encodeName(PathOf(theirs)).constData(), 65534, 65534), 0);
    }
    QStringList expected = Entries();
    expected.removeOne(QStringLiteral(".a.dat.zeto-save-Ab12Cd"));
    expected.removeOne(QStringLiteral(".ZETO.ini.zeto-save-x9Y8z7"));

    ASSERT_TRUE(ReplaceFileContents(PathOf(QStringLiteral("a.dat")), "new").Ok());

    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(ReadBytes(QStringLiteral("a.dat")), "new");
    EXPECT_EQ(ReadBytes(QStringLiteral("target")), "left") << "a link is never followed";
    EXPECT_EQ(Entries(QStringLiteral("sub")),
              QStringList{QStringLiteral(".a.dat.zeto-save-Ab12Cd")})
        << "only the folder saved in";
}

TEST_F(FileReplacementTest, ANameAtTheLengthLimitIsReplaced) {
    const QString longest = QString(251, u'a') + QStringLiteral(".dat");
    const QString japanese = QString(80, u'設') + QStringLiteral(".dat");  // 244 bytes
    for (const QString& name : {longest, japanese}) {
        WriteFile(name, "old");
        ASSERT_TRUE(ReplaceFileContents(PathOf(name), "new").Ok());
        EXPECT_EQ(ReadBytes(name), "new");
        EXPECT_EQ(Entries(), QStringList{name}) << "no temporary file is left";
        QFile::remove(PathOf(name));
    }
}

}  // namespace
}  // namespace zeto
