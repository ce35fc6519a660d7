// A session bus of the test's own: a dbus-daemon started for the test and ended with it.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace zeto::test {

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // False when no dbus-daemon could be started.
    bool Running() const { return !address_.isEmpty(); }
    // A new connection under `name`, as a separate client of the bus.
    QDBusConnection Connect(const QString& name) const;

private:
    QProcess daemon_;
    QString address_;
};

}  // namespace zeto::test
