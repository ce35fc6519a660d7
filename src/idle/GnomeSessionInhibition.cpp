// Whether a program holds GNOME's session manager from treating the session as idle.
#include "idle/GnomeSessionInhibition.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

namespace zeto {

namespace {

const QString kService = QStringLiteral("org.gnome.SessionManager");
const QString kPath = QStringLiteral("/org/gnome/SessionManager");
const QString kInterface = QStringLiteral("org.gnome.SessionManager");
// GNOME's inhibit flag for "the session is idle" (logout 1, switch user 2, suspend 4, idle 8).
constexpr uint kIdleFlag = 8;

}  // namespace

GnomeSessionInhibition::GnomeSessionInhibition(QDBusConnection bus) : bus_(std::move(bus)) {
    bus_.connect(kService, kPath, kInterface, QStringLiteral("InhibitorRemoved"), this,
                 SLOT(OnInhibitorRemoved()));
    // A session manager that goes takes its inhibitors with it.
    auto* owner =
        new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(owner, &QDBusServiceWatcher::serviceUnregistered, this,
            &GnomeSessionInhibition::OnInhibitorRemoved);
}

void GnomeSessionInhibition::Ask() {
    if (asking_ == Asking::None) {
        Send(Asking::ForAnswer);
    } else {
        // The answer on its way is given to the caller too.
        asking_ = Asking::ForAnswer;
    }
}

void GnomeSessionInhibition::OnInhibitorRemoved() {
    if (!held_)
        return;
    if (asking_ == Asking::None) {
        Send(Asking::ForRelease);
    } else {
        ask_again_ = true;
    }
}

void GnomeSessionInhibition::Send(Asking why) {
    asking_ = why;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("IsInhibited"));
    call << kIdleFlag;
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QVariant value = w->reply().arguments().value(0);
        // No session manager, or one that answers oddly, holds nothing back.
        const bool inhibited = !w->isError() && value.typeId() == QMetaType::Bool && value.toBool();
        const Asking why = asking_;
        asking_ = Asking::None;
        const bool was_held = held_;
        held_ = inhibited;
        if (inhibited && ask_again_) {
            ask_again_ = false;
            Send(why);
            return;
        }
        ask_again_ = false;
        if (why == Asking::ForAnswer) {
            emit Answered(inhibited);
        } else if (was_held && !inhibited) {
            emit Released();
        }
    });
}

std::unique_ptr<Inhibition> ConnectGnomeSessionInhibition() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return nullptr;
    return std::make_unique<GnomeSessionInhibition>(bus);
}

}  // namespace zeto
