// The previous-instance test, as a lock file in the user's runtime folder.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace zeto {

SingleInstance::SingleInstance() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/zeto.lock"));
    // Only a dead holder makes the lock stale, never its age: a screen saver runs for hours.
    lock_->setStaleLockTime(0);
}

bool SingleInstance::Acquire() {
    return lock_->tryLock(0);
}

}  // namespace zeto
