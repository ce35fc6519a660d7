// A user's input on headless mutter, through its remote-desktop service: one session kept from
// the start, as a user's keyboard and pointer are there from the start (a device that appears
// with its first key may lose that key); per line on standard input the pointer moves and the
// key "a" is typed. Usage: zeto_test_mutter_input   (prints "ready", then "sent" per line)
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSocketNotifier>
#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString kSession = kService + QStringLiteral(".Session");

bool Call(const QString& path, const QString& interface, const QString& method,
          const QVariantList& arguments = {}, QDBusMessage* reply = nullptr) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage answer = QDBusConnection::sessionBus().call(call);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(method), qPrintable(answer.errorMessage()));
        return false;
    }
    if (reply)
        *reply = answer;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusMessage created;
    if (!Call(QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService,
              QStringLiteral("CreateSession"), {}, &created)) {
        return 1;
    }
    const QString session = created.arguments().value(0).value<QDBusObjectPath>().path();
    if (!Call(session, kSession, QStringLiteral("Start")))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    // The evdev code of "a".
    constexpr uint kKeyA = 30;
    QSocketNotifier lines(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&lines, &QSocketNotifier::activated, [&] {
        char line[256];
        if (read(STDIN_FILENO, line, sizeof line) <= 0) {
            Call(session, kSession, QStringLiteral("Stop"));
            return app.quit();
        }
        const bool sent =
            Call(session, kSession, QStringLiteral("NotifyPointerMotionRelative"), {8.0, 8.0}) &&
            Call(session, kSession, QStringLiteral("NotifyKeyboardKeycode"), {kKeyA, true}) &&
            Call(session, kSession, QStringLiteral("NotifyKeyboardKeycode"), {kKeyA, false});
        std::printf(sent ? "sent\n" : "not sent\n");
        std::fflush(stdout);
    });
    return app.exec();
}
