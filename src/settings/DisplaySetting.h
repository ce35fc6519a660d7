// One display setting: everything that decides how a screen-saver cycle looks and sounds.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace zeto {

struct RGBTriple {
    std::int16_t Red = 0;
    std::int16_t Green = 0;
    std::int16_t Blue = 0;

    bool operator==(const RGBTriple&) const = default;
};

struct DisplaySetting {
    QString FilePath;     // settings file read from or last saved to; empty when never saved
    QString DataFile;     // data text whose characters are shown
    QString SoundFolder;  // ends in the path separator
    bool PlaySound = false;
    QString FontName;
    std::int16_t FontSize = 0;  // points
    bool FontBold = false;
    bool FontItalic = false;
    std::int16_t ColorType = 0;  // 1 horizontal, 2 vertical, 3 diagonal gradient, 4 per digit
    std::int16_t Wait = 0;       // ms after each character
    std::int16_t FadeSpeed = 0;
    std::int16_t EraseInterval = 0;  // ms; stored only
    std::int16_t WordLine = 0;       // rows the row erase lags behind
    bool OneByOne = false;
    bool EraseOn = false;
    bool FadeOut = false;
    bool SameSpeed = false;
    bool Modified = false;  // memory only

    // 0 background, 1..4 the gradient pairs by ColorType, 4 grid digits, 5 one-by-one digits.
    std::array<bool, 6> RandomFlags{};
    // 0 background; 1-2 horizontal, 3-4 vertical, 5-6 diagonal gradient start and end.
    std::array<RGBTriple, 7> Colors{};
    // 0-9 grid digit colours, 10-19 one-by-one digit colours.
    std::array<RGBTriple, 20> NumberColors{};

    bool operator==(const DisplaySetting&) const = default;
};

}  // namespace zeto
