// The colours the font dialog's sample takes from a display setting.
#include "editor/FontPreviewColors.h"

#include "settings/Gradient.h"
#include "settings/PackedColors.h"

namespace zeto {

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
            // The grid's rounding, so the sample shows the colours the screen will.
            color = GradientColor(record.Colors[GradientStartSlot(record.ColorType)],
                                  record.Colors[GradientEndSlot(record.ColorType)],
                                  static_cast<long long>(digit), kDigitCount - 1);
        } else {
            color = PackRGB(0, 0, 0);
        }
    }
    return preview;
}

}  // namespace zeto
