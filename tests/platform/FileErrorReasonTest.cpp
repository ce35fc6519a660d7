// Japanese reasons for files that could not be read or written.
#include "platform/FileErrorReason.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zeto {
namespace {

class FileErrorReasonTest : public ::testing::Test {
protected:
    // If the temporary folder could not be made, every path built below would point nowhere, so
    // the test stops here.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    // An ASSERT inside a void helper returns only from the helper, so a failed open leaves the
    // test running without the file.
    void WriteFile(const QString& name) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QTemporaryDir folder;
};

TEST_F(FileErrorReasonTest, NamesTheMissingPermission) {
    // The superuser is not refused by file permissions, so none of the permission reasons below
    // could come about.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser has every permission";
    }
    WriteFile(QStringLiteral("locked.dat"));
    // An empty permission set takes away the owner's read and write, so one file serves both the
    // Read and the Write case.
    ASSERT_TRUE(QFile::setPermissions(PathOf(QStringLiteral("locked.dat")), {}));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("readonly")));
    // Read and execute without write let the path inside resolve while refusing a new file there,
    // so the reason must name the folder rather than the file.
    ASSERT_TRUE(QFile::setPermissions(PathOf(QStringLiteral("readonly")),
                                      QFile::ReadOwner | QFile::ExeOwner));
    const struct {
        QString path;
        FileAccess access;
        QString reason;
    } cases[] = {
        {PathOf(QStringLiteral("locked.dat")), FileAccess::Read,
         QStringLiteral("ファイルを読み取る権限がありません。")},
        {PathOf(QStringLiteral("locked.dat")), FileAccess::Write,
         QStringLiteral("ファイルに書き込む権限がありません。")},
        {PathOf(QStringLiteral("readonly/new.dat")), FileAccess::Write,
         QStringLiteral("フォルダー「%1」に書き込む権限がありません。")
             .arg(PathOf(QStringLiteral("readonly")))},
    };
    // Every case passes the same OpenError, so only the path and the access decide which
    // permission reason comes back.
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorReason(c.path, c.access, QFileDevice::OpenError), c.reason)
            << c.path.toStdString();
    }
    // This runs only when no ASSERT above returned early; it gives the owner write on the folder
    // again.
    QFile::setPermissions(PathOf(QStringLiteral("readonly")),
                          QFile::WriteOwner | QFile::ReadOwner | QFile::ExeOwner);
}

// Where permissions are no cause, Qt's error decides, and no English system text gets through.
TEST_F(FileErrorReasonTest, EveryQtErrorHasAJapaneseReason) {
    // plain.dat can be read and written, so permissions give no reason and the Qt error alone
    // picks the wording.
    WriteFile(QStringLiteral("plain.dat"));
    // Any ASCII letter in a reason is treated as system text that got through untranslated.
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QFileDevice::FileError error :
         {QFileDevice::ReadError, QFileDevice::WriteError, QFileDevice::FatalError,
          QFileDevice::ResourceError, QFileDevice::OpenError, QFileDevice::AbortError,
          QFileDevice::TimeOutError, QFileDevice::UnspecifiedError, QFileDevice::RemoveError,
          QFileDevice::RenameError, QFileDevice::PositionError, QFileDevice::ResizeError,
          QFileDevice::PermissionsError, QFileDevice::CopyError}) {
        // Fourteen errors times two access kinds give 28 reasons, and each must be non-empty, free
        // of Latin letters and end in a Japanese full stop.
        for (const FileAccess access : {FileAccess::Read, FileAccess::Write}) {
            const QString reason =
                FileErrorReason(PathOf(QStringLiteral("plain.dat")), access, error);
            EXPECT_FALSE(reason.isEmpty()) << error;
            EXPECT_FALSE(reason.contains(latin)) << reason.toStdString();
            EXPECT_TRUE(reason.endsWith(QStringLiteral("。"))) << reason.toStdString();
        }
    }
    // One exact wording is also pinned down, so a single shared reason could not satisfy the
    // loop's general checks.
    EXPECT_EQ(FileErrorReason(PathOf(QStringLiteral("plain.dat")), FileAccess::Write,
                              QFileDevice::ResourceError),
              QStringLiteral("ディスクの空きかシステムの資源が足りません。"));
}

}  // namespace
}  // namespace zeto
