// org.freedesktop.ScreenSaver's Inhibit and UnInhibit, served where no desktop does.
#include "idle/ScreenSaverService.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace zeto {

namespace {

// The name taken on the bus; the same object is exported under both paths below, so a caller may
// use either path.
const QString kName = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPaths[] = {QStringLiteral("/ScreenSaver"),
                          QStringLiteral("/org/freedesktop/ScreenSaver")};

}  // namespace

// The watcher starts with no names: Inhibit adds a caller at its first cookie, and UnInhibit or
// CallerLeft drops it at its last, so only holders' unregistrations arrive.
ScreenSaverService::ScreenSaverService(const QDBusConnection& bus) : bus_(bus) {
    callers_.setConnection(bus_);
    callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&callers_, &QDBusServiceWatcher::serviceUnregistered, this,
            &ScreenSaverService::CallerLeft);
}

// Unregistering the paths and releasing the name stops the bus from routing calls to an object
// about to be destroyed.
ScreenSaverService::~ScreenSaverService() {
    for (const QString& path : kPaths) {
        bus_.unregisterObject(path);
    }
    bus_.unregisterService(kName);
}

// Paths are registered before the name is requested, so once the name is owned every call that
// reaches it finds an object to answer.
std::unique_ptr<ScreenSaverService> ScreenSaverService::Take(const QDBusConnection& bus,
                                                             QString* why) {
    if (!bus.isConnected()) {
        *why = QStringLiteral("no session bus");
        return nullptr;
    }
    std::unique_ptr<ScreenSaverService> service(new ScreenSaverService(bus));
    for (const QString& path : kPaths) {
        if (!service->bus_.registerObject(path, service.get(),
                                          QDBusConnection::ExportScriptableSlots)) {
            *why = QStringLiteral("%1 is served already on this connection").arg(path);
            return nullptr;
        }
    }
    // Neither queued behind the owner nor taking over from it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(kName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // An invalid reply, as when the bus call itself fails, is treated the same as the name being
    // owned by another.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        *why = QStringLiteral("%1 has an owner").arg(kName);
        for (const QString& path : kPaths) {
            service->bus_.unregisterObject(path);
        }
        return nullptr;
    }
    return service;
}

// Inhibited exactly while at least one caller holds a cookie, whatever application or reason it
// gave.
void ScreenSaverService::Ask() {
    // Answered from the event loop, as an inhibition that asks over the bus answers.
    QMetaObject::invokeMethod(
        this, [this] { emit Answered(!table_.Empty()); }, Qt::QueuedConnection);
}

uint ScreenSaverService::Inhibit(const QString& /*application*/, const QString& /*reason*/) {
    // The sender's unique bus name, so a cookie is bound to the connection that took it and no
    // other client can return it.
    const QString caller = message().service();
    // Read before Add, because Add makes the caller a holder; only the first cookie of a caller
    // starts watching it.
    const bool known = table_.Holds(caller.toStdString());
    const std::optional<std::uint32_t> cookie = table_.Add(caller.toStdString());
    if (!cookie) {
        sendErrorReply(QDBusError::LimitsExceeded,
                       QStringLiteral("%1 inhibitions at once are the most one caller may hold")
                           .arg(InhibitorTable::kPerCaller));
        // The value is not delivered as a reply, since the error reply has already been sent.
        return 0;
    }
    if (!known) {
        callers_.addWatchedService(caller);
        // A caller that left before the watch was in place is seen to be gone here: the bus
        // answers after it has taken the watch's match rule.
        auto* check = new QDBusPendingCallWatcher(
            bus_.interface()->asyncCall(QStringLiteral("NameHasOwner"), caller), this);
        // Only a definite false drops the caller's cookies; a failed call leaves them in place,
        // and the watcher object is deleted later in either case.
        connect(check, &QDBusPendingCallWatcher::finished, this,
                [this, caller](QDBusPendingCallWatcher* call) {
                    const QDBusPendingReply<bool> owned = *call;
                    if (owned.isValid() && !owned.value()) {
                        CallerLeft(caller);
                    }
                    call->deleteLater();
                });
    }
    return *cookie;
}

void ScreenSaverService::UnInhibit(uint cookie) {
    const QString caller = message().service();
    // An unknown cookie, or one taken by another caller, changes nothing and emits no Released.
    if (!table_.Remove(caller.toStdString(), cookie)) {
        return;
    }
    // The watch goes with the caller's last cookie, so a later Inhibit from it counts as a first
    // one and watches it again.
    if (!table_.Holds(caller.toStdString())) {
        callers_.removeWatchedService(caller);
    }
    ReleasedIfEmpty();
}

// The guard makes a second unregistration, or a NameHasOwner answer after the caller already
// returned all cookies, do nothing and emit no second Released.
void ScreenSaverService::CallerLeft(const QString& caller) {
    if (!table_.Holds(caller.toStdString())) {
        return;
    }
    table_.RemoveCaller(caller.toStdString());
    callers_.removeWatchedService(caller);
    ReleasedIfEmpty();
}

// Called only after something was removed, so Released marks a change to no holders;
// WatcherDecisions ignores it outside its Inhibited phase.
void ScreenSaverService::ReleasedIfEmpty() {
    if (table_.Empty()) {
        emit Released();
    }
}

}  // namespace zeto
