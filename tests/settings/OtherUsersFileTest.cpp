// The superuser saving a user's files leaves them the user's: owner, group and mode are kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "settings/Configuration.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"
#include "settings/SoundMap.h"

namespace zeto {
namespace {

// The user "nobody" and the group "nogroup" on Debian.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// Each writer first meets an empty file owned by kOtherUser:kOtherGroup with mode 0640. The
// ownership and mode read back after the save must match.
TEST(OtherUsersFileTest, EveryWriterKeepsTheOwnerGroupAndModeOfTheFileItReplaces) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can make a file another user's to begin with";
    }
    // Both folders point into this temporary directory, so the writers run against files made
    // here.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AppState state;
    state.ProgramFolder = folder.path() + u'/';
    state.SettingsFolder = state.ProgramFolder;
    state.Settings.resize(1);
    SetDefaults(state, 0);
    state.Settings[0].FilePath = state.ProgramFolder + QStringLiteral("users.dat");

    const struct {
        const char* name;
        QString file;
        std::function<bool()> write;
    } cases[] = {
        {"settings file", state.Settings[0].FilePath,
         [&] { return WriteSettingsFile(state.Settings[0], state.Settings[0].FilePath).Ok(); }},
        {"list of settings files", ConfigurationFile(state),
         [&] { return SaveFileList(state, false).Ok(); }},
        {"sound map", ConfigurationFile(state),
         [&] { return WriteSoundMap(ConfigurationFile(state), SoundMapRows{}).Ok(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // chown, chmod and stat take the path in the local 8-bit encoding that QFile::encodeName
        // gives.
        const QByteArray path = QFile::encodeName(c.file);
        QFile old(c.file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file is left empty, so the size check below proves that the writer put new
        // content in its place.
        old.close();
        // The list and sound-map cases share one file, so each pass resets its owner and mode
        // before writing.
        ASSERT_EQ(chown(path.constData(), kOtherUser, kOtherGroup), 0);
        ASSERT_EQ(chmod(path.constData(), 0640), 0);

        ASSERT_TRUE(c.write());

        struct stat saved {};
        ASSERT_EQ(stat(path.constData(), &saved), 0);
        EXPECT_EQ(saved.st_uid, kOtherUser);
        EXPECT_EQ(saved.st_gid, kOtherGroup);
        // Masking with 07777 also covers the setuid, setgid and sticky bits, so all three must
        // stay unset.
        EXPECT_EQ(saved.st_mode & 07777, 0640u);
        EXPECT_GT(saved.st_size, 0);
    }
}

}  // namespace
}  // namespace zeto
