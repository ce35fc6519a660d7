// GNOME's idle time, from mutter's idle monitor on the session bus.
#include "idle/GnomeIdleMonitor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>
#include <QMap>
#include <algorithm>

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
    auto* owner = new QDBusServiceWatcher(
        kService, bus_,
        QDBusServiceWatcher::WatchForUnregistration | QDBusServiceWatcher::WatchForRegistration,
        this);
    connect(owner, &QDBusServiceWatcher::serviceUnregistered, this,
            &GnomeIdleMonitor::OnMutterLeft);
    connect(owner, &QDBusServiceWatcher::serviceRegistered, this, &GnomeIdleMonitor::OnMutterBack);
    awayTooLong_.setSingleShot(true);
    awayTooLong_.setInterval(kMutterReturnTime);
    connect(&awayTooLong_, &QTimer::timeout, this,
            [this] { Fail(QStringLiteral("mutter left the session bus")); });
}

// Mutter drops a client's watches when it leaves the bus; removing them here covers a watcher
// that stays connected.
GnomeIdleMonitor::~GnomeIdleMonitor() {
    Do(watches_.Stop());
}

void GnomeIdleMonitor::Watch(std::chrono::milliseconds wait) {
    wait_ = wait;
    watching_ = true;
    if (!away_)
        Do(watches_.Watch(wait));
}

void GnomeIdleMonitor::OnWatchFired(uint id) {
    Do(watches_.OnWatchFired(id));
}

void GnomeIdleMonitor::Do(const MutterSteps& steps) {
    for (const MutterStep& step : steps) {
        if (lost_ || away_)
            return;
        switch (step.What) {
            case MutterStep::Kind::Idle:
                emit Idle();
                break;
            case MutterStep::Kind::Active:
                emit Active();
                break;
            default:
                Call(step);
        }
    }
}

void GnomeIdleMonitor::Call(const MutterStep& step) {
    using Kind = MutterStep::Kind;
    static const QMap<Kind, QString> kMethods = {
        {Kind::AddActiveWatch, QStringLiteral("AddUserActiveWatch")},
        {Kind::GetIdletime, QStringLiteral("GetIdletime")},
        {Kind::AddIdleWatch, QStringLiteral("AddIdleWatch")},
        {Kind::RemoveWatch, QStringLiteral("RemoveWatch")}};
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, kMethods.value(step.What));
    if (step.What == Kind::AddIdleWatch)
        call << qulonglong(step.Value);
    if (step.What == Kind::RemoveWatch) {
        call << uint(step.Value);
        bus_.asyncCall(call);
        return;
    }
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    const unsigned generation = watches_.Generation();
    connect(
        answer, &QDBusPendingCallWatcher::finished, this,
        [this, generation, what = step.What, method = call.member()](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            bool number = false;
            const qulonglong value = reply.arguments().value(0).toULongLong(&number);
            if (w->isError() || !number) {
                // Only a call of the current wait matters, and none made before mutter went.
                if (generation != watches_.Generation() || away_)
                    return;
                return Fail(method + QStringLiteral(": ") +
                            (w->isError() ? w->error().message() : reply.signature()));
            }
            const auto id = std::uint32_t(std::min<qulonglong>(value, UINT32_MAX));
            switch (what) {
                case Kind::AddActiveWatch:
                    return Do(watches_.OnActiveWatchAdded(generation, id));
                case Kind::AddIdleWatch:
                    return Do(watches_.OnIdleWatchAdded(generation, id));
                default:
                    return Do(watches_.OnIdletime(generation, value));
            }
        });
}

void GnomeIdleMonitor::OnMutterLeft() {
    if (lost_ || away_)
        return;
    qCInfo(gnomeIdleLog) << "mutter left the session bus; waiting for it to come back";
    away_ = true;
    watches_.Forget();
    awayTooLong_.start();
}

void GnomeIdleMonitor::OnMutterBack() {
    if (lost_ || !away_)
        return;
    qCInfo(gnomeIdleLog) << "mutter is back on the session bus";
    away_ = false;
    awayTooLong_.stop();
    // Its watches went with it; the wait counts from now.
    if (watching_)
        Do(watches_.Watch(wait_));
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
