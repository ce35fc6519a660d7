// The program's folder.
#include "platform/AppFolder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>

namespace zeto {
namespace {

// AppFolder must end in exactly one slash, so a file name can be appended directly, and must hold
// the test executable itself.
TEST(AppFolderTest, IsTheExecutablesFolderWithOneTrailingSeparator) {
    const QString folder = AppFolder();
    ASSERT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_FALSE(folder.endsWith(QLatin1String("//")));
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("zeto_platform_tests")));
}

}  // namespace
}  // namespace zeto
