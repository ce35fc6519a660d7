// What a miniature should show: the same record run on an image of its own.
#pragma once

#include <QImage>

#include "platform/RandomSource.h"
#include "platform/qt/ImageSurface.h"
#include "settings/AppState.h"

namespace zeto::test {

// `record` of `state` run silently for `steps` steps on an image like `like`, with the random
// values of a source seeded by `clock`.
QImage ReferenceRun(const AppState& state, const DisplaySetting& record, const ImageSurface& like,
                    const RandomSource::Clock& clock, long long steps);

}  // namespace zeto::test
