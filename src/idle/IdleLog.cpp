// The watcher's log, quiet unless asked for.
#include "idle/IdleLog.h"

namespace zeto {

Q_LOGGING_CATEGORY(idleLog, "zeto.idle", QtWarningMsg)

}  // namespace zeto
