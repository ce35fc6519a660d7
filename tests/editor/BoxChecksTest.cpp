// The pure parts of the settings window: typed numbers, file names, the sound-folder check, the
// font sample's colours.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "editor/FontPreviewColors.h"
#include "editor/ListItemText.h"
#include "editor/SoundFolderCheck.h"
#include "editor/WholeNumber.h"
#include "settings/PackedColors.h"

namespace zeto {
namespace {

// An empty expected value means the text is rejected.
struct NumberCase {
    const char* text;
    std::optional<std::int16_t> expected;
};

// Test names show the typed text.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class WholeNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Halves go to the even neighbour: "2.5" gives 2, "3.5" gives 4 and "-2.5" gives -2. "32767.5" is
// rejected because it rounds to 32768, which is out of the 16-bit range.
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

// A name needs a separator before it: a bare "a.dat" or a path ending in a slash yields an empty
// name, and a record with no file path is listed as 初期設定.
TEST(ListItemTextTest, NamesRecordsByTheirFile) {
    EXPECT_EQ(FileNameOf(QStringLiteral("/home/user/a.dat")), QStringLiteral("a.dat"));
    EXPECT_EQ(FileNameOf(QStringLiteral("a.dat")), QString());
    EXPECT_EQ(FileNameOf(QStringLiteral("/home/user/")), QString());
    DisplaySetting record;
    EXPECT_EQ(ListItemText(record), QStringLiteral("初期設定"));
    record.FilePath = QStringLiteral("/x/y.dat");
    EXPECT_EQ(ListItemText(record), QStringLiteral("y.dat"));
}

class SoundFolderCheckTest : public ::testing::Test {
protected:
    QString Folder(const QList<int>& digits) {
        // Opening a QFile for writing creates an empty file, and the QFile closes it at the end of
        // each iteration; the temporary folder is removed with the fixture.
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
    // With or without a trailing slash or blanks, the folder comes back with exactly one final
    // separator.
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
    // Both 3 and 7 are missing; the lower, 3, is the one named, and trimmed drops the blanks
    // without adding a separator.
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

// Each digit of the sample takes the colour the record's display gives it.
TEST(FontPreviewTest, DigitsTakeTheColoursOfTheRecordsDisplay) {
    DisplaySetting record;
    record.Colors[kBackgroundColor] = {1, 2, 3};
    record.Colors[GradientStartSlot(ColorRule::HorizontalGradient)] = {0, 0, 0};
    record.Colors[GradientEndSlot(ColorRule::HorizontalGradient)] = {90, 180, 255};
    record.Colors[GradientStartSlot(ColorRule::VerticalGradient)] = {255, 255, 255};
    record.Colors[GradientEndSlot(ColorRule::VerticalGradient)] = {0, 0, 0};
    for (std::size_t i = 0; i < record.NumberColors.size(); ++i) {
        // The red channel holds the entry's index, so each expected colour shows which entry was
        // read.
        record.NumberColors[i] = {static_cast<std::int16_t>(i), 0, 0};
    }
    struct Case {
        const char* name;
        bool oneByOne;
        ColorRule rule;
        std::size_t digit;
        PackedColor color;
    };
    // One by one reads digit 7 from the second block, entry 17, whatever the rule; a gradient step
    // at digit 3 of 9 is 90·3/9, 180·3/9, 255·3/9 = 30, 60, 85.
    const Case cases[] = {
        {"one by one", true, ColorRule::HorizontalGradient, 7, PackRGB(17, 0, 0)},
        {"grid digits", false, ColorRule::DigitColors, 7, PackRGB(7, 0, 0)},
        {"gradient start", false, ColorRule::HorizontalGradient, 0, PackRGB(0, 0, 0)},
        {"gradient step", false, ColorRule::HorizontalGradient, 3, PackRGB(30, 60, 85)},
        {"gradient end", false, ColorRule::HorizontalGradient, 9, PackRGB(90, 180, 255)},
        // 255 - 255 / 9 = 226.7: a falling channel rounds down, as the grid draws it.
        {"falling gradient", false, ColorRule::VerticalGradient, 1, PackRGB(226, 226, 226)},
        {"no such rule", false, static_cast<ColorRule>(7), 5, PackRGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.Mode = c.oneByOne ? DisplayMode::OneByOne : DisplayMode::Grid;
        record.ColorType = c.rule;
        const FontPreview preview = FontPreviewOf(record);
        // The background comes from the background slot in every mode and rule.
        EXPECT_EQ(preview.Background, PackRGB(1, 2, 3));
        EXPECT_EQ(preview.DigitColors[c.digit], c.color);
    }
}

}  // namespace
}  // namespace zeto
