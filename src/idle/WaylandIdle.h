// Idleness from a Wayland compositor's idle protocol, on a display connection of the watcher's own.
#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "idle/IdleSource.h"

struct wl_display;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;
class QSocketNotifier;

namespace zeto {

// ext_idle_notifier_v1 where the compositor offers it, else org_kde_kwin_idle (sway 1.7 has only
// that one). The compositor holds the notification back while a visible window holds an idle
// inhibitor. Sleeps on the display's socket.
class WaylandIdle : public IdleSource {
    Q_OBJECT

public:
    // Takes the connected display and what its registry offered.
    WaylandIdle(wl_display* display, wl_seat* seat, ext_idle_notifier_v1* notifier,
                org_kde_kwin_idle* kde_idle);
    ~WaylandIdle() override;

    void Watch(std::chrono::milliseconds wait) override;

private:
    static void OnIdle(void* self, ext_idle_notification_v1*);
    static void OnActive(void* self, ext_idle_notification_v1*);
    static void OnKdeIdle(void* self, org_kde_kwin_idle_timeout*);
    static void OnKdeActive(void* self, org_kde_kwin_idle_timeout*);
    void DropNotification();
    void Read();
    void Flush();
    void Lose();

    wl_display* display_;
    wl_seat* seat_;
    ext_idle_notifier_v1* notifier_;
    org_kde_kwin_idle* kde_idle_;
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle_timeout* kde_timeout_ = nullptr;
    QSocketNotifier* readable_;
    bool lost_ = false;
};

// Connects to the Wayland display the environment names; nullptr with what was missing (no
// display named, none reachable, no seat or no idle protocol) in *missing.
std::unique_ptr<IdleSource> ConnectWaylandIdle(QString* missing);

}  // namespace zeto
