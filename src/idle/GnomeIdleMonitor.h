// GNOME's idle time, from mutter's idle monitor on the session bus.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <memory>

#include "idle/IdleSource.h"
#include "idle/MutterWatches.h"

class QDBusMessage;

namespace zeto {

// Makes the calls MutterWatches decides on, each asynchronous, and hands it the answers.
class GnomeIdleMonitor : public IdleSource {
    Q_OBJECT

public:
    explicit GnomeIdleMonitor(QDBusConnection bus);
    ~GnomeIdleMonitor() override;

    void Watch(std::chrono::milliseconds wait) override;

private slots:
    void OnWatchFired(uint id);

private:
    void Do(const MutterSteps& steps);
    // Makes the call of `step`; its one number answer goes back to `watches_` with the generation
    // it was made in.
    void Call(const MutterStep& step);
    void Fail(const QString& what);

    QDBusConnection bus_;
    MutterWatches watches_;
    bool lost_ = false;
};

// The monitor on the session bus; nullptr when nobody there owns org.gnome.Mutter.IdleMonitor.
std::unique_ptr<IdleSource> ConnectGnomeIdleMonitor();

}  // namespace zeto
