// The logging category of the sound output.
#pragma once

#include <QLoggingCategory>

namespace zeto {

// Quiet unless asked for (QT_LOGGING_RULES="zeto.sound.info=true"): a run without a sound server
// would report every character.
Q_DECLARE_LOGGING_CATEGORY(soundLog)

}  // namespace zeto
