// A video player's hold on GNOME's idle: SessionManager.Inhibit with the idle flag, kept while
// this program stays on the bus, until its standard input closes.
// Usage: zeto_test_inhibiting_player   (prints "holding COOKIE")
#include <unistd.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSocketNotifier>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("zeto-test-player") << 0u << QStringLiteral("Playing a video") << 8u;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "Inhibit failed: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    std::printf("holding %u\n", reply.arguments().value(0).toUInt());
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char byte;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    return app.exec();
}
