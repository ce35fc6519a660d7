// The previous-instance test, as a lock in the user's runtime folder.
#include "platform/SingleInstance.h"

namespace zeto {

bool SingleInstance::Acquire() {
    if (!lock_) {
        lock_ = std::make_unique<RuntimeLock>(RuntimeLockPath(QStringLiteral("zeto.lock")));
    }
    return lock_->TryTake();
}

}  // namespace zeto
