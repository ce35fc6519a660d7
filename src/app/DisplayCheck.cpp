// Whether a window can be opened, and the one line said when it cannot.
#include "app/DisplayCheck.h"

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

namespace zeto {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt reports a window system it cannot reach as a fatal message, which aborts.
void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    const QByteArray line = NoDisplayText(QLocale::system()).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Half-built Qt objects must not be torn down on the way out.
    _exit(1);
}

}  // namespace

bool DisplayNamed() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString NoDisplayText(const QLocale& locale) {
    if (locale.language() == QLocale::Japanese) {
        return QStringLiteral(
            "zeto: 画面に接続できないため、ウィンドウを開けません (DISPLAY または WAYLAND_DISPLAY "
            "を確かめてください)。\n");
    }
    return QStringLiteral(
        "zeto: cannot open a window: no display could be reached (check DISPLAY or "
        "WAYLAND_DISPLAY).\n");
}

WindowSystemStartGuard::WindowSystemStartGuard() {
    previousHandler = qInstallMessageHandler(EndOnFatal);
}

WindowSystemStartGuard::~WindowSystemStartGuard() {
    qInstallMessageHandler(previousHandler);
}

}  // namespace zeto
