// What a miniature should show: the same record run on an image of its own.
#include "ReferenceRun.h"

#include "fakes/FakeSound.h"
#include "miniature/PreviewHost.h"
#include "saver/CycleSteps.h"
#include "saver/TurnTakingSound.h"

namespace zeto::test {

// Sizes a surface like `like`, then runs a one-record copy of `state` for `steps` steps through
// CycleSteps, with a host seeded by `clock` and no sound.
QImage ReferenceRun(const AppState& state, const DisplaySetting& record, const ImageSurface& like,
                    const RandomSource::Clock& clock, long long steps) {
    ImageSurface surface(QSize(1, 1), like.LayoutDotsPerInch());
    // Pixels per inch come from kTwipsPerInch divided by the miniature's twips per pixel, so text
    // lays out at the same scale.
    surface.Resize(like.Image().size(), kTwipsPerInch / like.TwipsPerPixel(), like.LayoutPixels(),
                   like.LayoutDotsPerInch());
    AppState copy = state;
    copy.Settings = {record};
    // The copy holds only `record`, and RandomOrder is off, so that record is the one the cycle
    // runs.
    copy.RandomOrder = false;
    PreviewHost host(clock);
    FakeSound lengths;
    // Its predicate returns false at every call.
    TurnTakingSound silent(lengths, [] { return false; });
    SaverRun run{copy, surface, host, silent, {}};
    CycleSteps cycles(run);
    for (long long i = 0; i < steps; ++i) {
        // Each step's result is discarded; only the final picture matters.
        static_cast<void>(cycles.Step());
    }
    return surface.Image();
}

}  // namespace zeto::test
