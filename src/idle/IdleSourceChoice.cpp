// Where the watcher learns of idleness on this desktop, and who may hold the screen saver back.
#include "idle/IdleSourceChoice.h"

#include <QDBusConnection>

#include "idle/ScreenSaverService.h"
#include "idle/X11Idle.h"

namespace zeto {

IdleSourceChoice ChooseIdleSource() {
    IdleSourceChoice choice;
    QString missing;
    choice.Source = ConnectX11Idle(&missing);
    if (!choice.Source) {
        choice.Tried << QStringLiteral("X11: ") + missing;
    }
    if (!choice.Source) {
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
