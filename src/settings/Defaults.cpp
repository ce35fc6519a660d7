// The default display setting: the digits of pi, one at a time, huge, read aloud.
#include "settings/Defaults.h"
#include "platform/DefaultFace.h"

namespace zeto {

namespace {

// Seven colours in the order of the Colors slots: the background, then the start and end of the
// horizontal, vertical and diagonal gradients.
constexpr std::array<RGBTriple, 7> kDefaultColors{{
    {255, 255, 255},
    {0, 255, 255},
    {255, 0, 255},
    {255, 255, 0},
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
}};

// Entries 1 and 3 are the same blue; the first block uses 122, the second 112.
constexpr std::array<RGBTriple, 20> kDefaultNumberColors{{
    {0, 0, 0},     {0, 0, 255},     {0, 255, 0},     {0, 0, 255},   {255, 255, 0},
    {255, 0, 255}, {0, 255, 255},   {0, 0, 122},     {0, 122, 0},   {0, 122, 122},
    {0, 122, 255}, {0, 255, 112},   {112, 0, 0},     {112, 0, 112}, {112, 0, 255},
    {112, 112, 0}, {112, 112, 112}, {112, 112, 255}, {112, 255, 0}, {112, 255, 112},
}};

}  // namespace

// at() throws std::out_of_range for a missing index rather than writing past the vector. The
// record is reset first, so every field not set below, FilePath among them, falls back to its
// member default.
void SetDefaults(AppState& state, int index) {
    DisplaySetting& record = state.Settings.at(static_cast<std::size_t>(index));
    record = DisplaySetting{};
    record.DataFile = state.ProgramFolder + QStringLiteral("zeto.txt");
    record.SoundFolder = state.ProgramFolder + QStringLiteral("japanese/");
    record.PlaySound = true;
    record.FontName = kDefaultFaceName;
    record.FontSize = 300;
    record.FontBold = true;
    record.FontItalic = true;
    record.ColorType = ColorRule::DigitColors;
    record.Wait = 0;
    record.FadeSpeed = 10;
    record.EraseInterval = 10;
    record.WordLine = 2;
    record.Mode = DisplayMode::OneByOne;
    record.EraseOn = true;
    record.FadeOut = true;
    record.SameSpeed = true;
    // Set although the record has no settings file yet, so it reads as changed.
    record.Modified = true;
    // All six random slots are on: the background, each colour rule, and both digit displays.
    record.RandomFlags.fill(true);
    record.Colors = kDefaultColors;
    record.NumberColors = kDefaultNumberColors;
}

}  // namespace zeto
