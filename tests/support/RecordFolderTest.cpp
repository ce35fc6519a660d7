// Records run from a scratch folder.
#include "support/RecordFolderTest.h"

#include <QFile>

#include "settings/Defaults.h"

namespace zeto::test {

void RecordFolderTest::SetUp() {
    // The base creates the shared application first.
    QtTest::SetUp();
    // An ASSERT in `SetUp` stops the test before any record uses an invalid folder.
    ASSERT_TRUE(folder.isValid());
    // Both folders are the same path with a trailing slash added.
    state.ProgramFolder = folder.path() + QLatin1Char('/');
    state.SettingsFolder = state.ProgramFolder;
}

QString RecordFolderTest::WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
    return path;
}

DisplaySetting& RecordFolderTest::AddRecord(const QString& dataName, const QByteArray& text) {
    state.Settings.emplace_back();
    // `SetDefaults` gets the new record's index: 0 for the first record.
    SetDefaults(state, static_cast<int>(state.Settings.size()) - 1);
    DisplaySetting& record = state.Settings.back();
    // Write failures are reported as test failures, but the path is still returned.
    record.DataFile = WriteFile(dataName, text);
    record.PlaySound = false;
    record.RandomFlags.fill(false);
    return record;
}

}  // namespace zeto::test
