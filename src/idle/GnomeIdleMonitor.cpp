// GNOME's idle time, from mutter's idle monitor on the session bus.
#include "idle/GnomeIdleMonitor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>

namespace zeto {

namespace {

Q_LOGGING_CATEGORY(gnomeIdleLog, "zeto.idle", QtWarningMsg)

const QString kService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

}  // namespace

GnomeIdleMonitor::GnomeIdleMonitor(QDBusConnection bus) : bus_(std::move(bus)) {
    // Mutter sends WatchFired to the watch's owner alone.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("WatchFired"), this,
                 SLOT(OnWatchFired(uint)));
    auto* owner =
        new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(owner, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { Fail(QStringLiteral("mutter left the session bus")); });
}

// Mutter drops a client's watches when it leaves the bus; removing them here covers a watcher
// that stays connected.
GnomeIdleMonitor::~GnomeIdleMonitor() {
    RemoveWatch(idle_watch_);
    RemoveWatch(active_watch_);
}

void GnomeIdleMonitor::Watch(std::chrono::milliseconds wait) {
    if (lost_)
        return;
    ++generation_;
    RemoveWatch(idle_watch_);
    RemoveWatch(active_watch_);
    idle_watch_ = active_watch_ = 0;
    wait_ = wait;
    waiting_ = Waiting::ForIdle;
    first_count_ = true;
    // The active watch goes first, so an input after the idle time is read is not missed.
    Expect(Call(QStringLiteral("AddUserActiveWatch")), &GnomeIdleMonitor::OnActiveWatchAdded);
    Expect(Call(QStringLiteral("GetIdletime")), &GnomeIdleMonitor::OnIdletime);
}

QDBusMessage GnomeIdleMonitor::Call(const QString& method) const {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

void GnomeIdleMonitor::Expect(const QDBusMessage& call, void (GnomeIdleMonitor::*use)(uint)) {
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    const unsigned generation = generation_;
    const bool adds_watch = call.member().startsWith(QLatin1String("Add"));
    connect(
        answer, &QDBusPendingCallWatcher::finished, this,
        [this, generation, adds_watch, use, method = call.member()](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            const QVariant value = reply.arguments().value(0);
            bool number = false;
            const qulonglong answered = value.toULongLong(&number);
            if (generation != generation_) {
                // A watch added for a wait that has since been replaced.
                if (adds_watch && number)
                    RemoveWatch(uint(answered));
                return;
            }
            if (w->isError()) {
                Fail(method + QStringLiteral(": ") + w->error().message());
            } else if (!number) {
                Fail(method + QStringLiteral(": unexpected answer ") + reply.signature());
            } else {
                (this->*use)(uint(std::min<qulonglong>(answered, UINT_MAX)));
            }
        });
}

void GnomeIdleMonitor::RemoveWatch(uint id) {
    if (id == 0 || lost_)
        return;
    QDBusMessage call = Call(QStringLiteral("RemoveWatch"));
    call << id;
    bus_.asyncCall(call);
}

void GnomeIdleMonitor::SetIdleWatch(uint timeout_ms) {
    QDBusMessage call = Call(QStringLiteral("AddIdleWatch"));
    call << qulonglong(timeout_ms);
    Expect(call, &GnomeIdleMonitor::OnIdleWatchAdded);
}

void GnomeIdleMonitor::OnIdletime(uint idle_ms) {
    // An input already came and set the plain watch.
    if (!first_count_)
        return;
    const qulonglong first = qulonglong(idle_ms) + qulonglong(wait_.count());
    SetIdleWatch(uint(std::min<qulonglong>(first, UINT_MAX)));
}

void GnomeIdleMonitor::OnIdleWatchAdded(uint id) {
    idle_watch_ = id;
}

void GnomeIdleMonitor::OnActiveWatchAdded(uint id) {
    active_watch_ = id;
}

void GnomeIdleMonitor::OnWatchFired(uint id) {
    if (id == 0 || lost_)
        return;
    if (id == idle_watch_ && waiting_ == Waiting::ForIdle) {
        waiting_ = Waiting::ForInput;
        if (first_count_) {
            // It would fire again only after the idle time it started from; the active watch
            // added with it is still waiting.
            RemoveWatch(idle_watch_);
            idle_watch_ = 0;
        } else {
            Expect(Call(QStringLiteral("AddUserActiveWatch")),
                   &GnomeIdleMonitor::OnActiveWatchAdded);
        }
        emit Idle();
    } else if (id == active_watch_) {
        active_watch_ = 0;
        OnUserActive();
    }
}

void GnomeIdleMonitor::OnUserActive() {
    if (first_count_) {
        // From now on the plain wait counts from each last input.
        first_count_ = false;
        RemoveWatch(idle_watch_);
        idle_watch_ = 0;
        SetIdleWatch(uint(std::min<qint64>(wait_.count(), UINT_MAX)));
    }
    if (waiting_ == Waiting::ForInput) {
        waiting_ = Waiting::ForIdle;
        emit Active();
    }
}

void GnomeIdleMonitor::Fail(const QString& what) {
    if (lost_)
        return;
    lost_ = true;
    qCInfo(gnomeIdleLog) << "GNOME idle monitor lost:" << what;
    emit Lost();
}

std::unique_ptr<IdleSource> ConnectGnomeIdleMonitor() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return nullptr;
    // Asked once while the watcher sets up, before its event loop runs.
    if (!bus.interface()->isServiceRegistered(kService).value())
        return nullptr;
    return std::make_unique<GnomeIdleMonitor>(bus);
}

}  // namespace zeto
