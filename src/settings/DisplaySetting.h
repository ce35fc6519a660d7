// One display setting: everything that decides how a screen-saver cycle looks and sounds.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/TextCodec.h"

namespace zeto {

struct RGBTriple {
    std::int16_t Red = 0;
    std::int16_t Green = 0;
    std::int16_t Blue = 0;

    bool operator==(const RGBTriple&) const = default;
};

// How the grid display colours its characters; stored as its number. A hand-edited file may hold
// any other 16-bit number, which is kept and draws black.
enum class ColorRule : std::int16_t {
    HorizontalGradient = 1,
    VerticalGradient = 2,
    DiagonalGradient = 3,
    DigitColors = 4,
};

// The four rules the settings window offers.
constexpr bool IsOfferedRule(ColorRule rule) {
    return rule >= ColorRule::HorizontalGradient && rule <= ColorRule::DigitColors;
}

inline constexpr std::array<ColorRule, 3> kGradientRules{
    ColorRule::HorizontalGradient, ColorRule::VerticalGradient, ColorRule::DiagonalGradient};

// Slots of `RandomFlags`: the background, then one per colour rule at the rule's number (the
// digit-colour rule's is the grid digits'), then the one-by-one digits.
inline constexpr std::size_t kRandomBackground = 0;
inline constexpr std::size_t kRandomGridDigits = 4;
inline constexpr std::size_t kRandomOneByOneDigits = 5;
constexpr std::size_t RandomSlotOf(ColorRule rule) {
    return static_cast<std::size_t>(rule);
}

// Slots of `Colors`: the background, then the start and end of each gradient rule.
inline constexpr std::size_t kBackgroundColor = 0;
constexpr std::size_t GradientStartSlot(ColorRule rule) {
    return 2 * static_cast<std::size_t>(rule) - 1;
}
constexpr std::size_t GradientEndSlot(ColorRule rule) {
    return 2 * static_cast<std::size_t>(rule);
}

// Where each display's ten digit colours start in `NumberColors` and in a run's palette.
inline constexpr std::size_t kGridDigitColors = 0;
inline constexpr std::size_t kOneByOneDigitColors = 10;
inline constexpr std::size_t kDigitCount = 10;

// How a cycle shows its characters: one at a time in the middle of the screen, or tiled over a
// grid. Settings files hold it as a flag, 1 for one by one.
enum class DisplayMode { OneByOne, Grid };

// A display's digit colours: the random flag that governs them and the first of their ten slots.
struct DigitColorSlots {
    std::size_t RandomFlag;
    std::size_t FirstColor;
};
constexpr DigitColorSlots DigitColorSlotsOf(DisplayMode mode) {
    return mode == DisplayMode::OneByOne
               ? DigitColorSlots{kRandomOneByOneDigits, kOneByOneDigitColors}
               : DigitColorSlots{kRandomGridDigits, kGridDigitColors};
}

struct DisplaySetting {
    QString FilePath;     // settings file read from or last saved to; empty when never saved
    QString DataFile;     // data text whose characters are shown
    QString SoundFolder;  // ends in the path separator
    bool PlaySound = false;
    QString FontName;
    std::int16_t FontSize = 0;  // points
    bool FontBold = false;
    bool FontItalic = false;
    ColorRule ColorType{};
    std::int16_t Wait = 0;  // ms after each character
    std::int16_t FadeSpeed = 0;
    std::int16_t EraseInterval = 0;  // ms; stored only
    std::int16_t WordLine = 0;       // rows the row erase lags behind
    DisplayMode Mode = DisplayMode::Grid;
    bool EraseOn = false;
    bool FadeOut = false;
    bool SameSpeed = false;
    bool Modified = false;  // memory only
    // Memory only: the settings file's encoding, kept when it is written back.
    TextEncoding FileEncoding = TextEncoding::Utf8;

    std::array<bool, 6> RandomFlags{};         // slots kRandom… and RandomSlotOf
    std::array<RGBTriple, 7> Colors{};         // slots kBackgroundColor and Gradient…Slot
    std::array<RGBTriple, 20> NumberColors{};  // grid digits, then one-by-one digits

    bool operator==(const DisplaySetting&) const = default;
};

}  // namespace zeto
