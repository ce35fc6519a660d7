// Idleness from a Wayland compositor's idle protocol, on a display connection of the watcher's own.
#include "idle/WaylandIdle.h"

#include <wayland-client.h>

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace zeto {

namespace {

// With QtWarningMsg as the default level, the qCInfo message in Lose shows only when logging rules
// turn info on for this category.
Q_LOGGING_CATEGORY(waylandIdleLog, "zeto.idle", QtWarningMsg)

// What the display's registry offers that the watcher uses.
struct Offered {
    // Each pointer keeps the first global of its interface; the checks in OnGlobal skip later
    // ones, so a second seat or notifier is never bound.
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    org_kde_kwin_idle* kde_idle = nullptr;
};

// Every global is bound at version 1 whatever version is offered, so only version 1 requests and
// events of each interface are used.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t /*version*/) {
    auto* offered = static_cast<Offered*>(data);
    auto bind = [&](const wl_interface* wanted) {
        return wl_registry_bind(registry, name, wanted, 1);
    };
    if (!offered->seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        offered->seat = static_cast<wl_seat*>(bind(&wl_seat_interface));
    } else if (!offered->notifier &&
               std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
        offered->notifier =
            static_cast<ext_idle_notifier_v1*>(bind(&ext_idle_notifier_v1_interface));
    } else if (!offered->kde_idle &&
               std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0) {
        offered->kde_idle = static_cast<org_kde_kwin_idle*>(bind(&org_kde_kwin_idle_interface));
    }
}

// Removals are not followed: a seat or notifier that goes away after setup is not noticed here.
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

}  // namespace

// Takes over the display and the bound objects, released in the destructor; the socket notifier
// watches the display's descriptor for input.
WaylandIdle::WaylandIdle(wl_display* display, wl_seat* seat, ext_idle_notifier_v1* notifier,
                         org_kde_kwin_idle* kde_idle)
    : display_(display),
      seat_(seat),
      notifier_(notifier),
      kde_idle_(kde_idle),
      readable_(new QSocketNotifier(wl_display_get_fd(display), QSocketNotifier::Read, this)) {
    connect(readable_, &QSocketNotifier::activated, this, &WaylandIdle::Read);
}

// The notification made from the notifier and seat goes first, then the notifiers and the seat;
// the flush sends those destroy requests before the connection closes.
WaylandIdle::~WaylandIdle() {
    DropNotification();
    if (notifier_)
        ext_idle_notifier_v1_destroy(notifier_);
    if (kde_idle_)
        org_kde_kwin_idle_destroy(kde_idle_);
    wl_seat_destroy(seat_);
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

// After Lose nothing more is asked of the dead connection. Each Watch drops the previous
// notification, so only one is alive and only its events are heard.
void WaylandIdle::Watch(std::chrono::milliseconds wait) {
    if (lost_)
        return;
    DropNotification();
    // Negative waits become 0 and waits above 4294967295 ms become that maximum; for example, -5
    // ms asks for 0.
    const auto timeout = uint32_t(std::clamp<qint64>(wait.count(), 0, UINT32_MAX));
    // Both protocols count the timeout from this request or from the last input after it.
    if (notifier_) {
        // The listener is shared by every instance; the instance itself travels as the user data
        // `this`.
        static const ext_idle_notification_v1_listener listener = {OnIdle, OnActive};
        notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, timeout, seat_);
        ext_idle_notification_v1_add_listener(notification_, &listener, this);
    } else {
        static const org_kde_kwin_idle_timeout_listener listener = {OnKdeIdle, OnKdeActive};
        kde_timeout_ = org_kde_kwin_idle_get_idle_timeout(kde_idle_, seat_, timeout);
        org_kde_kwin_idle_timeout_add_listener(kde_timeout_, &listener, this);
    }
    // Requests wait in libwayland's buffer until flushed; without this the compositor would not
    // see the new timeout before the next read.
    Flush();
}

void WaylandIdle::OnIdle(void* self, ext_idle_notification_v1*) {
    emit static_cast<WaylandIdle*>(self)->Idle();
}

void WaylandIdle::OnActive(void* self, ext_idle_notification_v1*) {
    emit static_cast<WaylandIdle*>(self)->Active();
}

void WaylandIdle::OnKdeIdle(void* self, org_kde_kwin_idle_timeout*) {
    emit static_cast<WaylandIdle*>(self)->Idle();
}

void WaylandIdle::OnKdeActive(void* self, org_kde_kwin_idle_timeout*) {
    emit static_cast<WaylandIdle*>(self)->Active();
}

// The two protocols end objects differently, by destroy and by release; both pointers are reset,
// so a second call does nothing.
void WaylandIdle::DropNotification() {
    if (notification_)
        ext_idle_notification_v1_destroy(notification_);
    if (kde_timeout_)
        org_kde_kwin_idle_timeout_release(kde_timeout_);
    notification_ = nullptr;
    kde_timeout_ = nullptr;
}

// Reads what the socket holds without waiting for more, then runs the listeners.
void WaylandIdle::Read() {
    // Preparing a read fails while events are already queued; those are dispatched first, then
    // preparation is tried again.
    while (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0)
            return Lose();
    }
    // Reads what the socket holds, then dispatch runs the listeners, which emit Idle and Active.
    if (wl_display_read_events(display_) < 0 || wl_display_dispatch_pending(display_) < 0) {
        return Lose();
    }
    // Sends whatever requests were queued during dispatch.
    Flush();
}

void WaylandIdle::Flush() {
    // EAGAIN means the socket buffer is full; the rest stays queued for a later flush and does not
    // count as a lost connection.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN)
        Lose();
}

// Lost is emitted once. The notifier is switched off so a closed socket that keeps reading as
// readable does not call Read again; the display stays connected until destruction.
void WaylandIdle::Lose() {
    if (lost_)
        return;
    lost_ = true;
    qCInfo(waylandIdleLog) << "Wayland display lost:"
                           << qt_error_string(wl_display_get_error(display_));
    readable_->setEnabled(false);
    emit Lost();
}

std::unique_ptr<IdleSource> ConnectWaylandIdle(QString* missing) {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    // Either variable lets wl_display_connect(nullptr) find a display; with only WAYLAND_SOCKET,
    // `name` is empty in the messages below.
    if (name.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        *missing = QStringLiteral("no Wayland display (WAYLAND_DISPLAY is not set)");
        return nullptr;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        *missing =
            QStringLiteral("no Wayland display at %1 (%2)").arg(name, qt_error_string(errno));
        return nullptr;
    }
    Offered offered;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &offered);
    // The one roundtrip, while the watcher sets up: the globals and the binds.
    const bool answered = wl_display_roundtrip(display) >= 0;
    // The registry is no longer needed once the roundtrip has brought the globals; the objects
    // bound from it stay valid.
    wl_registry_destroy(registry);
    // A seat and at least one idle protocol are required; when both protocols are offered, both
    // are kept.
    if (answered && offered.seat && (offered.notifier || offered.kde_idle)) {
        return std::make_unique<WaylandIdle>(display, offered.seat, offered.notifier,
                                             offered.kde_idle);
    }
    if (!answered) {
        *missing = QStringLiteral("the Wayland display %1 closed the connection").arg(name);
    } else if (!offered.seat) {
        *missing = QStringLiteral("no seat on the Wayland display %1").arg(name);
    } else {
        *missing = QStringLiteral(
                       "no Wayland idle protocol (ext_idle_notifier_v1, org_kde_kwin_idle) on %1")
                       .arg(name);
    }
    // On failure each object bound during the roundtrip is destroyed before the connection closes.
    if (offered.seat)
        wl_seat_destroy(offered.seat);
    if (offered.notifier)
        ext_idle_notifier_v1_destroy(offered.notifier);
    if (offered.kde_idle)
        org_kde_kwin_idle_destroy(offered.kde_idle);
    wl_display_disconnect(display);
    return nullptr;
}

}  // namespace zeto
