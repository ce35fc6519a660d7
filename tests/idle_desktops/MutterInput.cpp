// A user's input on headless mutter, through its remote-desktop service: the key "a" typed and
// the pointer moved. Usage: zeto_test_mutter_input
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDBusMessage created = Call(QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService,
                                      QStringLiteral("CreateSession"));
    if (created.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "CreateSession: %s\n", qPrintable(created.errorMessage()));
        return 1;
    }
    const QString session = created.arguments().value(0).value<QDBusObjectPath>().path();
    const QString interface = kService + QStringLiteral(".Session");
    // The evdev code of "a".
    constexpr uint kKeyA = 30;
    const QList<QDBusMessage> replies = {
        Call(session, interface, QStringLiteral("Start")),
        Call(session, interface, QStringLiteral("NotifyPointerMotionRelative"), {8.0, 8.0}),
        Call(session, interface, QStringLiteral("NotifyKeyboardKeycode"), {kKeyA, true}),
        Call(session, interface, QStringLiteral("NotifyKeyboardKeycode"), {kKeyA, false}),
        Call(session, interface, QStringLiteral("Stop")),
    };
    for (const QDBusMessage& reply : replies) {
        if (reply.type() != QDBusMessage::ReplyMessage) {
            std::fprintf(stderr, "remote desktop: %s\n", qPrintable(reply.errorMessage()));
            return 1;
        }
    }
    return 0;
}
