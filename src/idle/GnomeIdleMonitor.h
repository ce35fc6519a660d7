// GNOME's idle time, from mutter's idle monitor on the session bus.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <memory>

#include "idle/IdleSource.h"

class QDBusPendingCall;
class QDBusMessage;

namespace zeto {

// Mutter's idle watches count from the last input, not from when they are added, and repeat after
// each input; its user-active watches fire once. After Watch() the first watch is set to the idle
// time already passed plus the wait, and replaced by one of the plain wait at the next input.
class GnomeIdleMonitor : public IdleSource {
    Q_OBJECT

public:
    explicit GnomeIdleMonitor(QDBusConnection bus);
    ~GnomeIdleMonitor() override;

    void Watch(std::chrono::milliseconds wait) override;

private slots:
    void OnWatchFired(uint id);

private:
    enum class Waiting { ForIdle, ForInput };

    QDBusMessage Call(const QString& method) const;
    // Sends `call` and hands its one uint answer to `use`, unless Watch() was called again since.
    void Expect(const QDBusMessage& call, void (GnomeIdleMonitor::*use)(uint));
    void RemoveWatch(uint id);
    void SetIdleWatch(uint timeout_ms);
    void OnIdletime(uint idle_ms);
    void OnIdleWatchAdded(uint id);
    void OnActiveWatchAdded(uint id);
    void OnUserActive();
    void Fail(const QString& what);

    QDBusConnection bus_;
    std::chrono::milliseconds wait_{0};
    // Which Watch() the answers on their way belong to.
    unsigned generation_ = 0;
    uint idle_watch_ = 0;
    uint active_watch_ = 0;
    // The idle watch is the first one, counted from the Watch() call.
    bool first_count_ = false;
    Waiting waiting_ = Waiting::ForIdle;
    bool lost_ = false;
};

// The monitor on the session bus; nullptr when nobody there owns org.gnome.Mutter.IdleMonitor.
std::unique_ptr<IdleSource> ConnectGnomeIdleMonitor();

}  // namespace zeto
