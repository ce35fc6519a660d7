// One picture of a headless mutter's monitor, through its screen-cast service and PipeWire
// (pipewire and wireplumber running for the same user; gst-launch-1.0 takes the frame).
// Usage: zeto_test_mutter_screencast CONNECTOR PNG
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.ScreenCast");

// Returns the reply whatever its type, so each caller checks for an error itself.
QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

// Reads the first reply argument as an object path. An error reply carries no arguments, so the
// path comes out empty, and the next call made with it fails.
QString PathIn(const QDBusMessage& reply) {
    return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

// Waits for the stream's PipeWire node, then runs one gst-launch-1.0 pipeline that turns a single
// buffer into a PNG. After that it stops the screen-cast session and exits with the pipeline's
// outcome.
class Capture : public QObject {
    Q_OBJECT

public:
    Capture(QString session, QString png) : session_(std::move(session)), png_(std::move(png)) {}

public slots:
    void OnStreamAdded(uint node) {
        // A second PipeWireStreamAdded signal must not start a second pipeline writing the same
        // file.
        if (started_)
            return;
        started_ = true;
        auto* gst = new QProcess(this);
        // gst-launch's own messages go straight to this program's stdout and stderr, so a failed
        // pipeline shows why.
        gst->setProcessChannelMode(QProcess::ForwardedChannels);
        connect(gst, &QProcess::finished, this, [this](int status) { End(status == 0 ? 0 : 1); });
        // For node 42 the arguments read: pipewiresrc path=42 num-buffers=1 ! videoconvert !
        // pngenc ! filesink location=PNG.
        gst->start(QStringLiteral("gst-launch-1.0"),
                   {QStringLiteral("-q"), QStringLiteral("pipewiresrc"),
                    QStringLiteral("path=%1").arg(node), QStringLiteral("num-buffers=1"),
                    QStringLiteral("!"), QStringLiteral("videoconvert"), QStringLiteral("!"),
                    QStringLiteral("pngenc"), QStringLiteral("!"), QStringLiteral("filesink"),
                    QStringLiteral("location=%1").arg(png_)});
    }
    // Reached from the pipeline's end or from the timeout. The session is stopped before the event
    // loop quits.
    void End(int status) {
        Call(session_, kService + QStringLiteral(".Session"), QStringLiteral("Stop"));
        QCoreApplication::exit(status);
    }

private:
    QString session_;
    QString png_;
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 3) {
        std::fprintf(stderr, "usage: %s CONNECTOR PNG\n", argv[0]);
        return 2;
    }
    // CreateSession's failure is not checked here. The session path is then empty, RecordMonitor
    // fails, and both error messages are printed together.
    const QDBusMessage created = Call(QStringLiteral("/org/gnome/Mutter/ScreenCast"), kService,
                                      QStringLiteral("CreateSession"), {QVariantMap()});
    const QString session = PathIn(created);
    const QString interface = kService + QStringLiteral(".Session");
    const QDBusMessage recorded =
        Call(session, interface, QStringLiteral("RecordMonitor"),
             {app.arguments()[1], QVariantMap{{QStringLiteral("cursor-mode"), 0u}}});
    if (recorded.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "screen cast: %s %s\n", qPrintable(created.errorMessage()),
                     qPrintable(recorded.errorMessage()));
        return 1;
    }
    Capture capture(session, app.arguments()[2]);
    // Connected before Start, so a PipeWireStreamAdded signal emitted as the session starts is not
    // missed.
    QDBusConnection::sessionBus().connect(
        kService, PathIn(recorded), kService + QStringLiteral(".Stream"),
        QStringLiteral("PipeWireStreamAdded"), &capture, SLOT(OnStreamAdded(uint)));
    const QDBusMessage started = Call(session, interface, QStringLiteral("Start"));
    if (started.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "screen cast start: %s\n", qPrintable(started.errorMessage()));
        return 1;
    }
    // If no picture is saved within 20 s, the program stops the session and exits with 1.
    QTimer::singleShot(20000, &capture, [&capture] {
        std::fprintf(stderr, "no picture within 20 s\n");
        capture.End(1);
    });
    return app.exec();
}

#include "MutterScreencast.moc"
