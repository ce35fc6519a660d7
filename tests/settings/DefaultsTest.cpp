// The default record and the colour and flag conventions.
#include "settings/Defaults.h"

#include <gtest/gtest.h>

#include "settings/PackedColors.h"
#include "settings/StoredFlags.h"

namespace zeto {
namespace {

// SetDefaults(state, 1) resets only record 1. Its FilePath is cleared and Modified is set. Its
// paths are built on ProgramFolder, which ends in a slash, so "zeto.txt" follows it directly.
// Record 0 keeps its old state.
TEST(DefaultsTest, FillsEveryFieldAndTable) {
    AppState state;
    state.ProgramFolder = QStringLiteral("/opt/ZETO/");
    state.Settings.resize(2);
    state.Settings[1].FilePath = QStringLiteral("/tmp/old.dat");
    SetDefaults(state, 1);

    const DisplaySetting& record = state.Settings[1];
    EXPECT_TRUE(record.FilePath.isEmpty());
    EXPECT_EQ(record.DataFile, QStringLiteral("/opt/ZETO/zeto.txt"));
    EXPECT_EQ(record.SoundFolder, QStringLiteral("/opt/ZETO/japanese/"));
    EXPECT_EQ(record.FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(record.FontSize, 300);
    EXPECT_TRUE(record.PlaySound && record.FontBold && record.FontItalic);
    EXPECT_EQ(record.ColorType, ColorRule::DigitColors);
    EXPECT_EQ(record.Wait, 0);
    EXPECT_EQ(record.FadeSpeed, 10);
    EXPECT_EQ(record.EraseInterval, 10);
    EXPECT_EQ(record.WordLine, 2);
    EXPECT_EQ(record.Mode, DisplayMode::OneByOne);
    EXPECT_TRUE(record.EraseOn && record.FadeOut && record.SameSpeed);
    EXPECT_TRUE(record.Modified);
    for (bool flag : record.RandomFlags) {
        EXPECT_TRUE(flag);
    }
    // A sample of entries from each colour table, spanning both ends.
    EXPECT_EQ(record.Colors[0], (RGBTriple{255, 255, 255}));
    EXPECT_EQ(record.Colors[4], (RGBTriple{255, 0, 0}));
    EXPECT_EQ(record.Colors[6], (RGBTriple{0, 0, 255}));
    EXPECT_EQ(record.NumberColors[1], (RGBTriple{0, 0, 255}));
    EXPECT_EQ(record.NumberColors[3], (RGBTriple{0, 0, 255}));
    EXPECT_EQ(record.NumberColors[7], (RGBTriple{0, 0, 122}));
    EXPECT_EQ(record.NumberColors[9], (RGBTriple{0, 122, 122}));
    EXPECT_EQ(record.NumberColors[10], (RGBTriple{0, 122, 255}));
    EXPECT_EQ(record.NumberColors[11], (RGBTriple{0, 255, 112}));
    EXPECT_EQ(record.NumberColors[17], (RGBTriple{112, 112, 255}));
    EXPECT_EQ(record.NumberColors[19], (RGBTriple{112, 255, 112}));
    EXPECT_TRUE(state.Settings[0].FilePath.isEmpty() && !state.Settings[0].Modified)
        << "other records stay as they were";
}

TEST(PackedColorsTest, PacksAndUnpacksChannels) {
    // Red is the low byte: (1, 2, 3) packs to 1 + 2·256 + 3·65536 = 197121, and the unpack
    // functions read the same positions.
    EXPECT_EQ(PackRGB(1, 2, 3), 1u + 256u * 2u + 65536u * 3u);
    EXPECT_EQ(PackRGB(255, 255, 255), 0xFFFFFFu);
    const PackedColor color = PackRGB(RGBTriple{12, 200, 99});
    EXPECT_EQ(RedOf(color), 12);
    EXPECT_EQ(GreenOf(color), 200);
    EXPECT_EQ(BlueOf(color), 99);
    EXPECT_EQ(UnpackRGB(color), (RGBTriple{12, 200, 99}));
    // Out-of-range channels are clamped: -5 becomes 0 and 300 becomes 255.
    EXPECT_EQ(PackRGB(-5, 300, 128), PackRGB(0, 255, 128)) << "hand-edited channels are clamped";
}

// Only 1 reads as true: -1, 2 and 255 read as false, so any nonzero value is not enough.
TEST(StoredFlagsTest, OnlyOneReadsAsTrue) {
    EXPECT_EQ(ToBit(true), 1);
    EXPECT_EQ(ToBit(false), 0);
    EXPECT_TRUE(ToBool(1));
    for (int value : {0, -1, 2, 255}) {
        EXPECT_FALSE(ToBool(value)) << value;
    }
}

}  // namespace
}  // namespace zeto
