// The watcher's log of what it heard and did; QT_LOGGING_RULES="zeto.idle.info=true" shows it.
#pragma once

#include <QLoggingCategory>

namespace zeto {

Q_DECLARE_LOGGING_CATEGORY(idleLog)

}  // namespace zeto
