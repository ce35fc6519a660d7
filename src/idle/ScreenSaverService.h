// org.freedesktop.ScreenSaver served where no desktop does (sway, plain X11), so players that ask
// it not to blank (browsers, mpv, VLC) hold the screen saver back.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QString>
#include <memory>

#include "idle/Inhibition.h"
#include "idle/InhibitorTable.h"

namespace zeto {

class ScreenSaverService : public Inhibition, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Takes the name on `bus` and serves /ScreenSaver and /org/freedesktop/ScreenSaver; nothing,
    // with the reason in `why`, when the bus is not there or the name has an owner already (the
    // desktop's own service then holds idle back itself).
    static std::unique_ptr<ScreenSaverService> Take(const QDBusConnection& bus, QString* why);
    ~ScreenSaverService() override;

    void Ask() override;

public slots:
    // A cookie for UnInhibit; an error reply when the caller holds too many already.
    Q_SCRIPTABLE uint Inhibit(const QString& application, const QString& reason);
    // Cookies of other callers and unknown ones are ignored.
    Q_SCRIPTABLE void UnInhibit(uint cookie);

private:
    explicit ScreenSaverService(const QDBusConnection& bus);
    void CallerLeft(const QString& caller);
    void ReleasedIfEmpty();

    QDBusConnection bus_;
    QDBusServiceWatcher callers_;
    InhibitorTable table_;
};

}  // namespace zeto
