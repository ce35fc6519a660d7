#include "saver/OneCharacter.h"

#include <cmath>

#include "saver/CharacterSound.h"
#include "saver/DigitColor.h"
#include "saver/RandomColor.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

constexpr int kFirstOneByOneColor = 10;
constexpr int kDigitCount = 10;

}  // namespace

void Set0(SaverRun& saver) {
    DisplaySetting& record = saver.Record();
    for (int i = kFirstOneByOneColor; i < kFirstOneByOneColor + kDigitCount; ++i) {
        if (record.RandomFlags[5]) {
            saver.Services.Reseed();
            record.NumberColors[i] = RandomColor(saver.Services);
        }
        saver.Run.Palette[i] = PackRGB(record.NumberColors[i]);
    }
}

PackedColor FColor0(const SaverRun& saver, const QString& character) {
    return DigitColor(saver.Run.Palette, kFirstOneByOneColor, character);
}

long long ScreenSaver2(SaverRun& saver) {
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
        screen.SetForeColor(FColor0(saver, character));
        screen.DrawText(character, LineEnd::EndLine);
        ++shown;
        // Sound may switch itself off and raise the interval: read both at every character.
        if (saver.Record().PlaySound) {
            PrintWave(saver, character);
        }
        saver.Services.Sleep(saver.Record().Wait);
        saver.Services.PumpEvents();
        if (saver.Services.Ended()) {
            break;
        }
        screen.Cls();
    }
    return shown;
}

}  // namespace zeto
