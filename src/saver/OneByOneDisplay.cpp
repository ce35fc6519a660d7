#include "saver/OneByOneDisplay.h"

#include <cmath>

#include "saver/DigitColor.h"
#include "saver/RandomColor.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

constexpr DigitColorSlots kSlots = DigitColorSlotsOf(DisplayMode::OneByOne);

}  // namespace

void PrepareOneByOne(SaverRun& saver) {
    DisplaySetting& record = saver.Record();
    for (std::size_t i = kSlots.FirstColor; i < kSlots.FirstColor + kDigitCount; ++i) {
        if (record.RandomFlags[kSlots.RandomFlag]) {
            saver.Services.Reseed();
            record.NumberColors[i] = RandomColor(saver.Services);
        }
        saver.Run.Palette[i] = PackRGB(record.NumberColors[i]);
    }
}

PackedColor OneByOneColor(const SaverRun& saver, const QString& character) {
    return DigitColor(saver.Run.Palette, kSlots.FirstColor, character);
}

OneByOneDisplay::OneByOneDisplay(SaverRun& saver)
    : saver_(saver),
      pause_(saver),
      x0_(std::nearbyint(saver.Screen.ScaleWidth() / 2 - saver.Record().FontSize * 10.0)),
      y0_(std::nearbyint(saver.Screen.ScaleHeight() / 2 - saver.Record().FontSize * 10.0)) {}

StepDelay OneByOneDisplay::Step() {
    Surface& screen = saver_.Screen;
    for (;;) {
        switch (phase_) {
            case Phase::Draw: {
                if (saver_.Run.Text.AtEnd()) {
                    return std::nullopt;
                }
                const QString character = saver_.Run.Text.Next();
                screen.SetCurrentX(x0_);
                screen.SetCurrentY(y0_);
                screen.SetForeColor(OneByOneColor(saver_, character));
                screen.DrawText(character, LineEnd::EndLine);
                ++shown_;
                pause_.Begin(character);
                phase_ = Phase::Pause;
                break;
            }
            case Phase::Pause:
                if (const StepDelay delay = pause_.Step()) {
                    return delay;
                }
                phase_ = Phase::Clear;
                break;
            case Phase::Clear:
                screen.Clear();
                phase_ = Phase::Draw;
                break;
        }
    }
}

}  // namespace zeto
