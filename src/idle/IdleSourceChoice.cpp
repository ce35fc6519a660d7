// Where the watcher learns of idleness on this desktop, and who may hold the screen saver back.
#include "idle/IdleSourceChoice.h"

#include <QDBusConnection>

#include "idle/GnomeIdleMonitor.h"
#include "idle/GnomeSessionInhibition.h"
#include "idle/ScreenSaverService.h"
#include "idle/WaylandIdle.h"
#include "idle/X11Idle.h"

namespace zeto {

IdleSourceChoice ChooseIdleSource() {
    IdleSourceChoice choice;
    QString missing;
    choice.Source = ConnectGnomeIdleMonitor();
    if (choice.Source) {
        // Mutter's idle watches fire over a playing video; GNOME's session manager knows of it.
        if (std::unique_ptr<Inhibition> session = ConnectGnomeSessionInhibition()) {
            choice.Inhibitions.push_back(std::move(session));
        }
    } else {
        choice.Tried << QStringLiteral("GNOME: no org.gnome.Mutter.IdleMonitor on the session bus");
        choice.Source = ConnectWaylandIdle(&missing);
    }
    if (!choice.Source) {
        choice.Tried << QStringLiteral("Wayland: ") + missing;
        choice.Source = ConnectX11Idle(&missing);
    }
    if (!choice.Source) {
        choice.Tried << QStringLiteral("X11: ") + missing;
        return choice;
    }
    QString notServed;
    if (std::unique_ptr<ScreenSaverService> service =
            ScreenSaverService::Take(QDBusConnection::sessionBus(), &notServed)) {
        choice.Inhibitions.push_back(std::move(service));
    }
    return choice;
}

}  // namespace zeto
