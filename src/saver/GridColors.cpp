#include "saver/GridColors.h"

#include <cmath>

#include "saver/DigitColor.h"
#include "saver/Grid.h"
#include "saver/RandomColor.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

constexpr int kDigitCount = 10;

const DisplaySetting& Record(const SaverRun& saver) {
    return saver.State.Settings[static_cast<std::size_t>(saver.Run.CurrentIndex)];
}

PackedColor Gradient(const RGBTriple& from, const RGBTriple& to, long long q, long long n) {
    return PackRGB(StepChannel(from.Red, to.Red, q, n), StepChannel(from.Green, to.Green, q, n),
                   StepChannel(from.Blue, to.Blue, q, n));
}

}  // namespace

int StepChannel(int from, int to, long long q, long long n) {
    const long long product = static_cast<long long>(to - from) * q;
    return static_cast<int>(
        std::floor(from + static_cast<double>(product) / static_cast<double>(n)));
}

void Setting1(SaverRun& saver) {
    RunState& run = saver.Run;
    DisplaySetting& record = saver.Record();
    run.ColumnCount = Yokosuu(saver);
    run.RowCount = Tatesuu(saver);
    run.CurrentType = record.ColorType;
    const int type = run.CurrentType;
    // Other types come only from hand-edited files and have no random flag or colour pair.
    if (type >= 1 && type <= 4 && record.RandomFlags[static_cast<std::size_t>(type)]) {
        if (type == 4) {
            for (int i = 0; i < kDigitCount; ++i) {
                saver.Services.Reseed();
                record.NumberColors[i] = RandomColor(saver.Services);
            }
        } else {
            saver.Services.Reseed();
            record.Colors[2 * type - 1] = RandomColor(saver.Services);
            record.Colors[2 * type] = RandomColor(saver.Services);
        }
    }
    for (int i = 0; i < kDigitCount; ++i) {
        run.Palette[i] = PackRGB(record.NumberColors[i]);
    }
}

PackedColor Fcolor(const SaverRun& saver, long long x, long long y, const QString& character) {
    switch (Record(saver).ColorType) {
        case 1:
            return FColor1(saver, x);
        case 2:
            return FColor2(saver, y);
        case 3:
            return FColor3(saver, x + y);
        case 4:
            return FColor4(saver, character);
        default:
            return PackRGB(0, 0, 0);
    }
}

PackedColor FColor1(const SaverRun& saver, long long x) {
    const auto& colors = Record(saver).Colors;
    return Gradient(colors[1], colors[2], x, saver.Run.ColumnCount);
}

PackedColor FColor2(const SaverRun& saver, long long y) {
    const auto& colors = Record(saver).Colors;
    return Gradient(colors[3], colors[4], y, saver.Run.RowCount);
}

PackedColor FColor3(const SaverRun& saver, long long s) {
    const auto& colors = Record(saver).Colors;
    return Gradient(colors[5], colors[6], s, saver.Run.ColumnCount + saver.Run.RowCount);
}

PackedColor FColor4(const SaverRun& saver, const QString& character) {
    return DigitColor(saver.Run.Palette, 0, character);
}

}  // namespace zeto
