// Follows the idle start kept in the configuration file while the watcher runs.
#include "idle/IdleStartFollower.h"

#include <QFileInfo>

namespace zeto {

IdleStartFollower::IdleStartFollower(QString configurationFile)
    : file_(std::move(configurationFile)), current_(ReadIdleStartChoice(file_)) {
    watcher_.addPath(QFileInfo(file_).absolutePath());
    WatchFile();
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &IdleStartFollower::Reread);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &IdleStartFollower::Reread);
}

void IdleStartFollower::WatchFile() {
    // A file replaced by rename is a new file: its watch went with the old one.
    if (!watcher_.files().contains(file_) && QFileInfo(file_).isFile()) {
        watcher_.addPath(file_);
    }
}

void IdleStartFollower::Reread() {
    WatchFile();
    const IdleStartChoice before = current_;
    current_ = ReadIdleStartChoice(file_);
    if (before.Enabled && !current_.Enabled) {
        emit TurnedOff();
        return;
    }
    if (current_.WaitMinutes != before.WaitMinutes) {
        emit WaitChanged(std::chrono::minutes(current_.WaitMinutes));
    }
}

}  // namespace zeto
