// The idle watcher's wiring: the source, the inhibitions and the saver child in, the decisions'
// actions out.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>

#include "idle/IdleSource.h"
#include "idle/Inhibition.h"
#include "idle/SaverChild.h"
#include "idle/WatcherDecisions.h"

namespace zeto {

class IdleWatcher : public QObject {
    Q_OBJECT

public:
    // `inhibition` may be null: nothing holds the saver back then. All three outlive the watcher.
    IdleWatcher(IdleSource& source, Inhibition* inhibition, SaverChild& saver,
                std::chrono::milliseconds wait, bool waitFixed);

    void Start();
    // The configuration file's wait; ignored when the command line gave one.
    void ChangeWait(std::chrono::milliseconds wait);
    // Ends the saver if one runs, then emits Ended.
    void End();

signals:
    // The saver crashed or failed; the watcher goes on.
    void SaverFailed(const QString& how);
    // The idle source went away; the watcher ends.
    void SourceLost();
    void Ended();

private:
    void Do(const WatcherActions& actions);

    IdleSource& source_;
    Inhibition* inhibition_;
    SaverChild& saver_;
    WatcherDecisions decisions_;
};

}  // namespace zeto
