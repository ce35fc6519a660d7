// A video player's hold on the session's idle, kept while this program stays on the bus, until its
// standard input closes: GNOME's SessionManager.Inhibit with the idle flag, or the
// org.freedesktop.ScreenSaver.Inhibit that browsers, mpv and VLC call.
// Usage: zeto_test_inhibiting_player [org.freedesktop.ScreenSaver]   (prints "holding COOKIE")
#include <unistd.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSocketNotifier>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString application = QStringLiteral("zeto-test-player");
    const QString reason = QStringLiteral("Playing a video");
    QDBusMessage call;
    if (app.arguments().value(1) == QLatin1String("org.freedesktop.ScreenSaver")) {
        call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("/org/freedesktop/ScreenSaver"),
                                              QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("Inhibit"));
        call << application << reason;
    } else {
        call = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
            QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Inhibit"));
        // 8: the idle flag.
        call << application << 0u << reason << 8u;
    }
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
