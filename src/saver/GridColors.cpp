#include "saver/GridColors.h"

#include <cmath>

#include "saver/DigitColor.h"
#include "saver/Grid.h"
#include "saver/RandomColor.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

const DisplaySetting& Record(const SaverRun& saver) {
    return saver.State.Settings[static_cast<std::size_t>(saver.Run.CurrentIndex)];
}

// The colour a fraction q / n of the way along the record's gradient for `rule`.
PackedColor Gradient(const SaverRun& saver, ColorRule rule, long long q, long long n) {
    const auto& colors = Record(saver).Colors;
    const RGBTriple& from = colors[GradientStartSlot(rule)];
    const RGBTriple& to = colors[GradientEndSlot(rule)];
    return PackRGB(StepChannel(from.Red, to.Red, q, n), StepChannel(from.Green, to.Green, q, n),
                   StepChannel(from.Blue, to.Blue, q, n));
}

}  // namespace

int StepChannel(int from, int to, long long q, long long n) {
    const long long product = static_cast<long long>(to - from) * q;
    return static_cast<int>(
        std::floor(from + static_cast<double>(product) / static_cast<double>(n)));
}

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
}

PackedColor GridColor(const SaverRun& saver, long long x, long long y, const QString& character) {
    switch (Record(saver).ColorType) {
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
    return Gradient(saver, ColorRule::HorizontalGradient, x, saver.Run.ColumnCount);
}

PackedColor VerticalGradientColor(const SaverRun& saver, long long y) {
    return Gradient(saver, ColorRule::VerticalGradient, y, saver.Run.RowCount);
}

PackedColor DiagonalGradientColor(const SaverRun& saver, long long s) {
    return Gradient(saver, ColorRule::DiagonalGradient, s,
                    saver.Run.ColumnCount + saver.Run.RowCount);
}

PackedColor GridDigitColor(const SaverRun& saver, const QString& character) {
    return DigitColor(saver.Run.Palette, kGridDigitColors, character);
}

}  // namespace zeto
