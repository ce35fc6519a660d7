#include "saver/OneCharacter.h"

#include <cmath>

#include "saver/CharacterSound.h"
#include "saver/DigitColor.h"
#include "saver/RandomColor.h"
#include "settings/PackedColors.h"

namespace zeto {

void PrepareOneByOne(SaverRun& saver) {
    DisplaySetting& record = saver.Record();
    for (std::size_t i = kOneByOneDigitColors; i < kOneByOneDigitColors + kDigitCount; ++i) {
        if (record.RandomFlags[kRandomOneByOneDigits]) {
            saver.Services.Reseed();
            record.NumberColors[i] = RandomColor(saver.Services);
        }
        saver.Run.Palette[i] = PackRGB(record.NumberColors[i]);
    }
}

PackedColor OneByOneColor(const SaverRun& saver, const QString& character) {
    return DigitColor(saver.Run.Palette, kOneByOneDigitColors, character);
}

long long ShowOneByOne(SaverRun& saver) {
    Surface& screen = saver.Screen;
    const DisplaySetting& record = saver.Record();
    // One point is 20 twips: the cell starts half the font size up and left of the centre.
    const double x0 = std::nearbyint(screen.ScaleWidth() / 2 - record.FontSize * 10.0);
    const double y0 = std::nearbyint(screen.ScaleHeight() / 2 - record.FontSize * 10.0);
    long long shown = 0;
    while (!saver.Run.Text.AtEnd()) {
        const QString character = saver.Run.Text.Next();
        screen.SetCurrentX(x0);
        screen.SetCurrentY(y0);
        screen.SetForeColor(OneByOneColor(saver, character));
        screen.DrawText(character, LineEnd::EndLine);
        ++shown;
        // Sound may switch itself off and raise the interval: read both at every character.
        if (saver.Record().PlaySound) {
            SpeakCharacter(saver, character);
        }
        saver.Services.Sleep(saver.Record().Wait);
        saver.Services.PumpEvents();
        if (saver.Services.Ended()) {
            break;
        }
        screen.Clear();
    }
    return shown;
}

}  // namespace zeto
