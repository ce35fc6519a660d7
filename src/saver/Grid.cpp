#include "saver/Grid.h"

#include <cmath>

#include "saver/CharacterSound.h"
#include "saver/Erase.h"
#include "saver/GridColors.h"

namespace zeto {

namespace {

// Draws `text` in the background colour from the surface's edge until the pen has crossed the
// far edge: across when the line continues, down when it ends. Returns how many were drawn; a
// font that does not move the pen stops the count at once.
long long CountUntilEdge(Surface& screen, const QString& text, LineEnd end) {
    const bool across = end == LineEnd::Continue;
    const auto pen = [&] { return across ? screen.CurrentX() : screen.CurrentY(); };
    const double edge = across ? screen.ScaleWidth() : screen.ScaleHeight();
    const PackedColor fore = screen.ForeColor();
    screen.SetForeColor(screen.BackColor());
    if (across) {
        screen.SetCurrentX(0);
    } else {
        screen.SetCurrentY(0);
    }
    long long n = 0;
    double before = 0;
    do {
        before = pen();
        screen.DrawText(text, end);
        ++n;
    } while (pen() < edge && pen() > before);
    screen.SetForeColor(fore);
    screen.Clear();
    return n;
}

}  // namespace

long long GridColumnCount(SaverRun& saver) {
    // n counts the "8" that crosses the right edge; one more column is left free.
    return CountUntilEdge(saver.Screen, QStringLiteral("8"), LineEnd::Continue) - 2;
}

long long GridRowCount(SaverRun& saver) {
    const long long n = CountUntilEdge(saver.Screen, QStringLiteral("1"), LineEnd::EndLine);
    const long long columns = saver.Run.ColumnCount;
    if (columns <= 0) {
        return 0;
    }
    // The fade trail in rows: the grid runs on below the screen.
    const double trail = static_cast<double>(kFadeTrailFactor * saver.Record().FadeSpeed) /
                         static_cast<double>(columns);
    return static_cast<long long>(std::nearbyint(static_cast<double>(n - 1) + trail));
}

long long ShowGrid(SaverRun& saver) {
    Surface& screen = saver.Screen;
    Host& host = saver.Services;
    RunState& run = saver.Run;
    run.Grid.Clear();
    run.EraseX = 0;
    run.EraseY = 0;
    double cx = 0;
    double cy = 0;
    long long shown = 0;
    for (long long j = 0; j < run.RowCount; ++j) {
        for (long long i = 1; i <= run.ColumnCount; ++i) {
            const long long p = run.ColumnCount * j + i;
            const QString character = run.Grid.At(run.Text, p);
            screen.SetCurrentX(cx);
            screen.SetCurrentY(cy);
            screen.SetForeColor(GridColor(saver, i, j, character));
            screen.DrawText(character, LineEnd::Continue);
            if (!character.isEmpty()) {
                ++shown;
            }
            // The display pen is taken before the erase step moves the surface pen.
            cx = std::nearbyint(screen.CurrentX());
            cy = std::nearbyint(screen.CurrentY());
            // Sound may switch itself off and raise the interval: read the record every time.
            if (saver.Record().PlaySound) {
                SpeakCharacter(saver, character);
            }
            if (saver.Record().EraseOn) {
                EraseBehind(saver, p);
            }
            host.PumpEvents();
            if (host.Ended()) {
                return shown;
            }
            host.Sleep(saver.Record().Wait);
        }
        screen.SetCurrentX(cx);
        screen.SetCurrentY(cy);
        screen.DrawText(QString(), LineEnd::EndLine);
        cx = std::nearbyint(screen.CurrentX());
        cy = std::nearbyint(screen.CurrentY());
    }
    return shown;
}

}  // namespace zeto
