// The state of one screen-saver run, and the services and records it works on.
#pragma once

#include <array>
#include <vector>

#include "platform/Host.h"
#include "platform/PackedColor.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "saver/DataText.h"
#include "saver/GridText.h"
#include "settings/AppState.h"
#include "settings/SoundMap.h"

namespace zeto {

// Fresh for every window; records of `Settings` may change in memory during the run, never on
// disk.
struct RunState {
    int CurrentIndex = 0;
    DataText Text;
    // The cycle's text by position, for the grid and its erasing.
    GridText Grid;
    // Grid size of a tiling cycle; screen arithmetic is wide, so large screens never overflow.
    long long ColumnCount = 0;
    long long RowCount = 0;
    // The erase pen, twips: where the next character to remove lies.
    double EraseX = 0;
    double EraseY = 0;
    // 0-9 grid digit colours, 10-19 one-by-one digit colours of this cycle.
    std::array<PackedColor, 20> Palette{};
    // The gradient of `GradientRule` at each of its places, from place 0, as the grid's
    // preparation worked it out; empty when the cycle has none.
    ColorRule GradientRule = ColorRule::DigitColors;
    std::vector<PackedColor> GradientColors;
    std::array<SoundMapRow, 5> SoundMap;
    // When the step in progress began, on the host's clock, and the characters it has drawn.
    long long StepStarted = 0;
    int CharactersThisStep = 0;
    bool MouseSeen = false;
    double MouseX = 0;
    double MouseY = 0;
};

struct SaverRun {
    AppState& State;
    Surface& Screen;
    Host& Services;
    Sound& Speaker;
    RunState Run;

    // The record of the current cycle.
    DisplaySetting& Record() { return State.Settings[static_cast<std::size_t>(Run.CurrentIndex)]; }
    const DisplaySetting& Record() const {
        return State.Settings[static_cast<std::size_t>(Run.CurrentIndex)];
    }
};

}  // namespace zeto
