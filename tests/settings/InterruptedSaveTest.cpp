// Saves that fail part way (a full disk) or are killed part way leave the old file whole.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <thread>

#include "ChildProcess.h"
#include "SettingsFolderTest.h"
#include "settings/Configuration.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "settings/SoundMap.h"

namespace zeto {
namespace {

// The name of a temporary file of a save of ZETO.ini: hidden, named for the file, marked as ours.
const QString kTemporaryFile = QStringLiteral("^\\.ZETO\\.ini\\.zeto-save-[A-Za-z0-9]{6}$");

class InterruptedSaveTest : public SettingsFolderTest {
protected:
    QStringList FolderEntries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // `count` records, each listed under its own name in `prefix`.
    void UseList(const QString& prefix, int count) {
        state_.Settings.assign(static_cast<std::size_t>(count), DisplaySetting{});
        for (int i = 0; i < count; ++i) {
            SetDefaults(state_, i);
            state_.Settings[static_cast<std::size_t>(i)].FilePath =
                PathOf(QStringLiteral("%1%2.dat").arg(prefix).arg(i));
        }
    }
};

TEST_F(InterruptedSaveTest, EveryWriterReportsAFullDiskAndKeepsTheOldBytes) {
    struct Case {
        const char* name;
        QString file;
        std::function<bool(AppState&)> write;
    };
    const Case cases[] = {
        {"settings file", QStringLiteral("old0.dat"),
         [this](AppState& state) {
             const Outcome written =
                 WriteSettingsFile(state.Settings[0], state.Settings[0].FilePath);
             // The message the settings window shows names the file.
             return written.Ok() || !written.Reason().startsWith(
                                        QStringLiteral("設定ファイルを保存できませんでした。\n") +
                                        PathOf(QStringLiteral("old0.dat")));
         }},
        // The messages for the configuration file give the reason.
        {"list of settings files", QStringLiteral("ZETO.ini"),
         [](AppState& state) {
             const Outcome saved = SaveFileList(state, true);
             return saved.Ok() || !saved.Reason().endsWith(u'。');
         }},
        {"sound map", QStringLiteral("ZETO.ini"),
         [](AppState& state) {
             SoundMapRows rows;
             rows[0] = {QStringLiteral("."), QStringLiteral("Point")};
             const Outcome saved = WriteSoundMap(ConfigurationFile(state), rows);
             return saved.Ok() || !saved.Reason().endsWith(u'。');
         }},
    };
    const QByteArray oldBytes = "[Old]\nkeep=these bytes\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseList(QStringLiteral("old"), 40);
        const QString path = PathOf(c.file);
        WriteFile(c.file, oldBytes);
        const QStringList before = FolderEntries();

        // Each new file is over a hundred bytes.
        const int exitCode = RunWithFileSizeLimit(100, [&] { return c.write(state_) ? 0 : 1; });

        EXPECT_EQ(exitCode, 1) << "the failure is reported";
        EXPECT_EQ(ReadBytes(path), oldBytes);
        EXPECT_EQ(FolderEntries(), before) << "no temporary file is left";
        QFile::remove(path);
    }
}

TEST_F(InterruptedSaveTest, AKilledListSaveLeavesTheWholeOldOrTheWholeNewList) {
    // The two lists differ in length, names and order option; the file takes one of two forms:
    // the long list, or the short one over the long one's leftovers.
    UseList(QStringLiteral("long-"), 400);
    const AppState longState = state_;
    UseList(QStringLiteral("short-"), 300);
    const AppState shortState = state_;
    ASSERT_TRUE(SaveFileList(longState, true).Ok());
    const QByteArray longList = ReadBytes(ConfigurationFile(state_));
    ASSERT_TRUE(SaveFileList(shortState, false).Ok());
    const QByteArray shortList = ReadBytes(ConfigurationFile(state_));

    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = StartChild([&] {
            for (bool useLong = true;; useLong = !useLong) {
                if (SaveFileList(useLong ? longState : shortState, useLong).Failed()) {
                    return 1;
                }
            }
        });
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(500, 5000)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(WaitForChild(child), -1) << "the saves kept working until the kill";

        const QByteArray bytes = ReadBytes(ConfigurationFile(state_));
        ASSERT_TRUE(bytes == longList || bytes == shortList)
            << "kill " << kill << ": a mixed file of " << bytes.size() << " bytes";
        // Each save removes what the one killed before it left.
        const QStringList left = FolderEntries().filter(QRegularExpression(kTemporaryFile));
        EXPECT_LE(left.size(), 1) << "at most the one temporary file of the save that was killed";
        EXPECT_EQ(FolderEntries().size(), 1 + left.size())
            << FolderEntries().join(u' ').toStdString();
    }
    ASSERT_TRUE(SaveFileList(shortState, false).Ok());
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("ZETO.ini")})
        << "the next save removed what the last kill left";
}

}  // namespace
}  // namespace zeto
