// The pure parts of the settings window: typed numbers, file names, the sound-folder check.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "editor/ListItemText.h"
#include "editor/SoundFolderCheck.h"
#include "editor/WholeNumber.h"

namespace zeto {
namespace {

struct NumberCase {
    const char* text;
    std::optional<std::int16_t> expected;
};

// Test names show the typed text.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class WholeNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumberTest, ReadsSixteenBitNumbersRoundingHalfToEven) {
    EXPECT_EQ(ParseWholeNumber(QString::fromUtf8(GetParam().text)), GetParam().expected)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumberTest,
    ::testing::Values(NumberCase{"7", 7}, NumberCase{"007", 7}, NumberCase{"  12\t", 12},
                      NumberCase{"+4", 4}, NumberCase{"-5", -5}, NumberCase{"0", 0},
                      NumberCase{"2.5", 2}, NumberCase{"3.5", 4}, NumberCase{"2.51", 3},
                      NumberCase{"2.4999", 2}, NumberCase{"-2.5", -2}, NumberCase{"-0.4", 0},
                      NumberCase{".5", 0}, NumberCase{"1.", 1}, NumberCase{"32767", 32767},
                      NumberCase{"-32768", -32768}, NumberCase{"32767.5", std::nullopt},
                      NumberCase{"32768", std::nullopt},
                      NumberCase{"99999999999999999999", std::nullopt},
                      NumberCase{"", std::nullopt}, NumberCase{" ", std::nullopt},
                      NumberCase{".", std::nullopt}, NumberCase{"-", std::nullopt},
                      NumberCase{"abc", std::nullopt}, NumberCase{"1e3", std::nullopt},
                      NumberCase{"1 2", std::nullopt}, NumberCase{"1.2.3", std::nullopt}));

TEST(ListItemTextTest, NamesRecordsByTheirFile) {
    EXPECT_EQ(Last(QStringLiteral("/home/user/a.dat")), QStringLiteral("a.dat"));
    EXPECT_EQ(Last(QStringLiteral("a.dat")), QString());
    EXPECT_EQ(Last(QStringLiteral("/home/user/")), QString());
    DisplaySetting record;
    EXPECT_EQ(ListItemText(record), QStringLiteral("初期設定"));
    record.FilePath = QStringLiteral("/x/y.dat");
    EXPECT_EQ(ListItemText(record), QStringLiteral("y.dat"));
}

class SoundFolderCheckTest : public ::testing::Test {
protected:
    QString Folder(const QList<int>& digits) {
        for (int digit : digits) {
            QFile sound(folder_.filePath(QStringLiteral("%1.wav").arg(digit)));
            EXPECT_TRUE(sound.open(QIODevice::WriteOnly));
        }
        return folder_.path();
    }
    QTemporaryDir folder_;
};

TEST_F(SoundFolderCheckTest, AFolderWithTheTenSoundsGetsItsFinalSeparator) {
    const QString path = Folder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (const QString& typed : {path, path + u'/', path + QStringLiteral("   ")}) {
        const SoundFolderCheck check = CheckSoundFolder(typed);
        EXPECT_EQ(check.outcome, SoundFolderCheck::Outcome::Usable);
        EXPECT_EQ(check.folder, path + u'/');
    }
}

TEST_F(SoundFolderCheckTest, ASoundNamedInOtherLetterCaseCounts) {
    const QString path = Folder({0, 1, 2, 4, 5, 6, 7, 8, 9});
    QFile sound(folder_.filePath(QStringLiteral("3.WAV")));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    EXPECT_EQ(CheckSoundFolder(path).outcome, SoundFolderCheck::Outcome::Usable);
}

TEST_F(SoundFolderCheckTest, NamesTheFirstMissingSound) {
    const QString path = Folder({0, 1, 2, 4, 5, 6, 8, 9});
    const SoundFolderCheck check = CheckSoundFolder(path + QStringLiteral("  "));
    EXPECT_EQ(check.outcome, SoundFolderCheck::Outcome::MissingSound);
    EXPECT_EQ(check.missingDigit, 3);
    EXPECT_EQ(check.trimmed, path);
}

TEST_F(SoundFolderCheckTest, BlanksAloneAreEmpty) {
    const SoundFolderCheck check = CheckSoundFolder(QStringLiteral("   "));
    EXPECT_EQ(check.outcome, SoundFolderCheck::Outcome::Empty);
    EXPECT_EQ(check.trimmed, QString());
}

}  // namespace
}  // namespace zeto
