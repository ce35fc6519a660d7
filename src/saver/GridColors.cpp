#include "saver/GridColors.h"

#include <algorithm>

#include "saver/DigitColor.h"
#include "saver/GridDisplay.h"
#include "saver/RandomColor.h"
#include "settings/Gradient.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

// More places than a gradient has on any screen; a larger one is worked out per character.
constexpr long long kMaxGradientPlaces = 1 << 16;

// The colour a fraction q / n of the way along the record's gradient for `rule`.
PackedColor Gradient(const SaverRun& saver, ColorRule rule, long long q, long long n) {
    const auto& colors = saver.Record().Colors;
    return GradientColor(colors[GradientStartSlot(rule)], colors[GradientEndSlot(rule)], q, n);
}

// How many places the record's gradient runs over: columns, rows or diagonals; 0 for none.
long long GradientPlaces(const SaverRun& saver, ColorRule rule) {
    const RunState& run = saver.Run;
    switch (rule) {
        case ColorRule::HorizontalGradient:
            return run.ColumnCount;
        case ColorRule::VerticalGradient:
            return run.RowCount;
        case ColorRule::DiagonalGradient:
            return run.ColumnCount + run.RowCount;
        default:
            return 0;
    }
}

// Each column's, row's or diagonal's colour, worked out once a cycle rather than per character.
void PrepareGradient(SaverRun& saver) {
    RunState& run = saver.Run;
    const ColorRule rule = saver.Record().ColorType;
    const long long places = GradientPlaces(saver, rule);
    run.GradientRule = rule;
    run.GradientColors.clear();
    if (places <= 0 || places >= kMaxGradientPlaces) {
        return;
    }
    run.GradientColors.resize(static_cast<std::size_t>(places) + 1);
    for (long long q = 0; q <= places; ++q) {
        run.GradientColors[static_cast<std::size_t>(q)] = Gradient(saver, rule, q, places);
    }
}

// The colour at place `q` of the gradient for `rule`, from the cycle's table when it has it.
PackedColor GradientAt(const SaverRun& saver, ColorRule rule, long long q, long long n) {
    const RunState& run = saver.Run;
    if (run.GradientRule == rule && q >= 0 &&
        q < static_cast<long long>(run.GradientColors.size())) {
        return run.GradientColors[static_cast<std::size_t>(q)];
    }
    return Gradient(saver, rule, q, n);
}

}  // namespace

void PrepareGrid(SaverRun& saver) {
    RunState& run = saver.Run;
    DisplaySetting& record = saver.Record();
    run.ColumnCount = GridColumnCount(saver);
    run.RowCount = GridRowCount(saver);
    const ColorRule rule = record.ColorType;
    // Other rules come only from hand-edited files and have no random flag or colour pair.
    if (IsOfferedRule(rule) && record.RandomFlags[RandomSlotOf(rule)]) {
        if (rule == ColorRule::DigitColors) {
            for (std::size_t i = kGridDigitColors; i < kGridDigitColors + kDigitCount; ++i) {
                saver.Services.Reseed();
                record.NumberColors[i] = RandomColor(saver.Services);
            }
        } else {
            saver.Services.Reseed();
            record.Colors[GradientStartSlot(rule)] = RandomColor(saver.Services);
            record.Colors[GradientEndSlot(rule)] = RandomColor(saver.Services);
        }
    }
    for (std::size_t i = kGridDigitColors; i < kGridDigitColors + kDigitCount; ++i) {
        run.Palette[i] = PackRGB(record.NumberColors[i]);
    }
    PrepareGradient(saver);
}

PackedColor GridColor(const SaverRun& saver, long long x, long long y, const QString& character) {
    switch (saver.Record().ColorType) {
        case ColorRule::HorizontalGradient:
            return HorizontalGradientColor(saver, x);
        case ColorRule::VerticalGradient:
            return VerticalGradientColor(saver, y);
        case ColorRule::DiagonalGradient:
            return DiagonalGradientColor(saver, x + y);
        case ColorRule::DigitColors:
            return GridDigitColor(saver, character);
        default:
            return PackRGB(0, 0, 0);
    }
}

PackedColor HorizontalGradientColor(const SaverRun& saver, long long x) {
    return GradientAt(saver, ColorRule::HorizontalGradient, x, saver.Run.ColumnCount);
}

PackedColor VerticalGradientColor(const SaverRun& saver, long long y) {
    return GradientAt(saver, ColorRule::VerticalGradient, y, saver.Run.RowCount);
}

PackedColor DiagonalGradientColor(const SaverRun& saver, long long s) {
    return GradientAt(saver, ColorRule::DiagonalGradient, s,
                      saver.Run.ColumnCount + saver.Run.RowCount);
}

PackedColor GridDigitColor(const SaverRun& saver, const QString& character) {
    return DigitColor(saver.Run.Palette, kGridDigitColors, character);
}

}  // namespace zeto
