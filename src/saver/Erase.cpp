#include "saver/Erase.h"

#include <cmath>

#include "saver/GridColors.h"
#include "settings/Gradient.h"
#include "settings/PackedColors.h"

namespace zeto {

namespace {

const QString& CharacterAt(SaverRun& saver, long long position) {
    return saver.Run.Grid.At(saver.Run.Text, position);
}

}  // namespace

void EraseBehind(SaverRun& saver, long long index) {
    const DisplaySetting& record = saver.Record();
    const long long columns = saver.Run.ColumnCount;
    const long long lag = columns * record.WordLine;
    if (record.FadeOut) {
        if (index > kFadeTrailFactor * record.FadeSpeed) {
            FadeStep(saver, index);
        }
        return;
    }
    if (index <= lag) {
        return;
    }
    if (record.SameSpeed) {
        EraseCharacter(saver, index - lag);
    } else {
        // Only the first character of a row removes the row `WordLine` rows above it.
        if (index % columns != 1) {
            return;
        }
        for (long long k = 1; k <= columns; ++k) {
            EraseCharacter(saver, index + k - lag - 1);
        }
    }
}

void EraseCharacter(SaverRun& saver, long long index) {
    Surface& screen = saver.Screen;
    RunState& run = saver.Run;
    screen.SetCurrentX(run.EraseX);
    screen.SetCurrentY(run.EraseY);
    screen.SetForeColor(screen.BackColor());
    screen.DrawText(CharacterAt(saver, index), LineEnd::Continue);
    // After the last column the erase pen goes to the start of the next row, as the display did.
    if (index % run.ColumnCount == 0) {
        screen.DrawText(QString(), LineEnd::EndLine);
    }
    run.EraseX = std::nearbyint(screen.CurrentX());
    run.EraseY = std::nearbyint(screen.CurrentY());
}

void FadeStep(SaverRun& saver, long long index) {
    Surface& screen = saver.Screen;
    const long long speed = saver.Record().FadeSpeed;
    const long long columns = saver.Run.ColumnCount;
    const PackedColor back = screen.BackColor();
    const long long vanishing = index - kFadeTrailFactor * speed;
    EraseCharacter(saver, vanishing);
    // The characters after the vanishing one, from the pen where it ended; the nearer the
    // vanishing point, the fainter.
    const double skipScale = std::sqrt(static_cast<double>(speed));
    for (long long k = 1; k <= speed; ++k) {
        // The display rounded its pen after every character; so does the trail, or fractional
        // glyph widths would put it off the shown glyphs and leave traces behind.
        screen.SetCurrentX(std::nearbyint(screen.CurrentX()));
        screen.SetCurrentY(std::nearbyint(screen.CurrentY()));
        const long long position = vanishing + k;
        const QString& character = CharacterAt(saver, position);
        if (static_cast<long long>(skipScale * saver.Services.Random()) != 0) {
            screen.SetCurrentX(screen.CurrentX() + screen.TextWidth(character));
        } else {
            const long long x = (position - 1) % columns + 1;
            const long long y = (position - 1) / columns;
            const PackedColor shown = GridColor(saver, x, y, character);
            screen.SetForeColor(PackRGB(StepChannel(RedOf(back), RedOf(shown), k, speed),
                                        StepChannel(GreenOf(back), GreenOf(shown), k, speed),
                                        StepChannel(BlueOf(back), BlueOf(shown), k, speed)));
            screen.DrawText(character, LineEnd::Continue);
        }
        if (position % columns == 0) {
            screen.DrawText(QString(), LineEnd::EndLine);
        }
    }
}

}  // namespace zeto
