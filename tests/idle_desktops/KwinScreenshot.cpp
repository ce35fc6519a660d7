// A picture of one KWin output, through its screenshot service (KWin started with
// KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 and OpenGL compositing).
// Usage: zeto_test_kwin_screenshot OUTPUT PNG
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QImage>
#include <QTemporaryFile>
#include <QThread>
#include <QVariantMap>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT PNG\n", argv[0]);
        return 2;
    }
    // KWin writes the pixels from a thread of its own after it has answered.
    QTemporaryFile raw;
    if (!raw.open())
        return 1;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
        QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureScreen"));
    call << app.arguments()[1] << QVariantMap{{QStringLiteral("native-resolution"), true}}
         << QVariant::fromValue(QDBusUnixFileDescriptor(raw.handle()));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "CaptureScreen: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    const QVariantMap meta = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    const int width = meta.value(QStringLiteral("width")).toInt();
    const int height = meta.value(QStringLiteral("height")).toInt();
    const int stride = meta.value(QStringLiteral("stride")).toInt();
    for (int tries = 0; tries < 100 && raw.size() < qint64(stride) * height; ++tries) {
        QThread::msleep(100);
    }
    // Opened again: KWin's writes moved the offset of the descriptor it shares with `raw`.
    QFile written(raw.fileName());
    const QByteArray pixels = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    if (width <= 0 || height <= 0 || pixels.size() < qsizetype(stride) * height) {
        std::fprintf(stderr, "a short picture: %lld bytes for %dx%d\n", qlonglong(pixels.size()),
                     width, height);
        return 1;
    }
    const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride,
                         QImage::Format(meta.value(QStringLiteral("format")).toInt()));
    return picture.save(app.arguments()[2]) ? 0 : 1;
}
