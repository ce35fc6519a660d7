// Follows the idle start kept in the configuration file while the watcher runs.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <chrono>

#include "settings/IdleStartChoice.h"

namespace zeto {

// The settings window replaces the file atomically, so the folder is watched as well as the file.
class IdleStartFollower : public QObject {
    Q_OBJECT

public:
    explicit IdleStartFollower(QString configurationFile);

    // What the file said when last read.
    const IdleStartChoice& Current() const { return current_; }

signals:
    void WaitChanged(std::chrono::milliseconds wait);
    // The file went from on to off. A watcher started by hand while the file says off keeps
    // running until then.
    void TurnedOff();

private:
    void Reread();
    void WatchFile();

    QString file_;
    QFileSystemWatcher watcher_;
    IdleStartChoice current_;
};

}  // namespace zeto
