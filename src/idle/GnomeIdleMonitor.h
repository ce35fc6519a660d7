// GNOME's idle time, from mutter's idle monitor on the session bus.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

#include "idle/IdleSource.h"
#include "idle/MutterWatches.h"

class QDBusMessage;

namespace zeto {

// Makes the calls MutterWatches decides on, each asynchronous, and hands it the answers. GNOME on
// X11 restarts its shell (and with it mutter) in place: when mutter leaves the bus and comes back
// within kMutterReturnTime, the watch starts over; only one that stays away is a lost source.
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
    void OnMutterLeft();
    void OnMutterBack();

    QDBusConnection bus_;
    MutterWatches watches_;
    // The last wait asked for; none before the first Watch().
    std::chrono::milliseconds wait_{0};
    bool watching_ = false;
    // Mutter is off the bus; its answers until it is back count for nothing.
    bool away_ = false;
    QTimer awayTooLong_;
    bool lost_ = false;
};

// How long mutter may stay off the bus (a shell restart) before the source counts as lost.
inline constexpr std::chrono::seconds kMutterReturnTime{30};

// The monitor on the session bus; nullptr when nobody there owns org.gnome.Mutter.IdleMonitor.
std::unique_ptr<IdleSource> ConnectGnomeIdleMonitor();

}  // namespace zeto
