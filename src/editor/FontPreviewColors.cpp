// The colours the font dialog's sample takes from a display setting.
#include "editor/FontPreviewColors.h"

#include "settings/PackedColors.h"

namespace zeto {

namespace {

int Between(int from, int to, std::size_t step, std::size_t steps) {
    return from + (to - from) * static_cast<int>(step) / static_cast<int>(steps);
}

}  // namespace

FontPreview FontPreviewOf(const DisplaySetting& record) {
    FontPreview preview;
    preview.Background = PackRGB(record.Colors[kBackgroundColor]);
    for (std::size_t digit = 0; digit < kDigitCount; ++digit) {
        PackedColor& color = preview.DigitColors[digit];
        if (record.Mode == DisplayMode::OneByOne) {
            color = PackRGB(record.NumberColors[kOneByOneDigitColors + digit]);
        } else if (record.ColorType == ColorRule::DigitColors) {
            color = PackRGB(record.NumberColors[kGridDigitColors + digit]);
        } else if (IsOfferedRule(record.ColorType)) {
            const RGBTriple& from = record.Colors[GradientStartSlot(record.ColorType)];
            const RGBTriple& to = record.Colors[GradientEndSlot(record.ColorType)];
            const std::size_t last = kDigitCount - 1;
            color = PackRGB(Between(from.Red, to.Red, digit, last),
                            Between(from.Green, to.Green, digit, last),
                            Between(from.Blue, to.Blue, digit, last));
        } else {
            color = PackRGB(0, 0, 0);
        }
    }
    return preview;
}

}  // namespace zeto
