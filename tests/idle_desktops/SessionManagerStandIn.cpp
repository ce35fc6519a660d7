// A stand-in for GNOME's session manager on a test's private bus: Inhibit, Uninhibit and
// IsInhibited with the inhibitor signals; an inhibition ends when its caller leaves the bus.
// Usage: zeto_test_session_manager   (prints "ready" once it owns org.gnome.SessionManager)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QMap>
#include <cstdio>

namespace {

// QDBusContext gives message() inside a slot call, so Inhibit learns each caller's unique bus
// name.
class SessionManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")

public:
    SessionManager() {
        callers_.setConnection(QDBusConnection::sessionBus());
        callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        // When a caller leaves the bus, every inhibition it still holds is removed, and then it
        // stops being watched.
        connect(&callers_, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& caller) {
                    // keys() returns a copy, so Remove may erase entries from held_ while this
                    // loop runs.
                    for (uint cookie : held_.keys()) {
                        if (held_[cookie].caller == caller)
                            Remove(cookie);
                    }
                    callers_.removeWatchedService(caller);
                });
    }

public slots:
    // The toplevel id and the reason are ignored. Cookies count up from 1, so the first Inhibit
    // returns 1, the second 2.
    Q_SCRIPTABLE uint Inhibit(const QString& app, uint, const QString&, uint flags) {
        const uint cookie = next_++;
        held_.insert(cookie, {message().service(), flags});
        callers_.addWatchedService(message().service());
        std::printf("inhibited by %s, flags %u\n", qPrintable(app), flags);
        std::fflush(stdout);
        emit InhibitorAdded(Path(cookie));
        return cookie;
    }
    // An unknown or already released cookie does nothing, through Remove's check.
    Q_SCRIPTABLE void Uninhibit(uint cookie) { Remove(cookie); }
    // Returns true if any held inhibition shares a bit with `flags`. Held flags 8 and a query of
    // 12 give true, and a query of 0 gives false.
    Q_SCRIPTABLE bool IsInhibited(uint flags) {
        for (const Held& held : held_) {
            if (held.flags & flags)
                return true;
        }
        return false;
    }

signals:
    Q_SCRIPTABLE void InhibitorAdded(const QDBusObjectPath& id);
    Q_SCRIPTABLE void InhibitorRemoved(const QDBusObjectPath& id);

private:
    struct Held {
        QString caller;
        uint flags;
    };

    // Cookie 3 gives /org/gnome/SessionManager/Inhibitor3, the id carried by both inhibitor
    // signals.
    static QDBusObjectPath Path(uint cookie) {
        return QDBusObjectPath(QStringLiteral("/org/gnome/SessionManager/Inhibitor%1").arg(cookie));
    }
    void Remove(uint cookie) {
        // Returning early keeps a duplicate release from printing or signalling a second time.
        if (held_.remove(cookie) == 0)
            return;
        std::printf("released %u\n", cookie);
        std::fflush(stdout);
        emit InhibitorRemoved(Path(cookie));
    }

    // Maps cookie to caller and flags. next_ only grows, so a released cookie is not handed out
    // again.
    QMap<uint, Held> held_;
    uint next_ = 1;
    QDBusServiceWatcher callers_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SessionManager manager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Only the Q_SCRIPTABLE slots and signals are exported. The object is registered before the
    // name, so a client that sees the name already finds the object.
    if (!bus.registerObject(QStringLiteral("/org/gnome/SessionManager"), &manager,
                            QDBusConnection::ExportScriptableContents) ||
        !bus.registerService(QStringLiteral("org.gnome.SessionManager"))) {
        std::fprintf(stderr, "cannot serve org.gnome.SessionManager: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // Printed only after the name is owned, so a test that waits for "ready" can call at once.
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "SessionManagerStandIn.moc"
