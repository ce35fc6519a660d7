// Whether a window can be opened, and the one line said when it cannot.
#include "app/DisplayCheck.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>
#include <cstdio>

#include "app/TerminalLanguage.h"

namespace zeto {

namespace {

QtMessageHandler previousHandler = nullptr;
// Made before Qt starts: the handler runs inside a half-built application.
QByteArray failureLine;

// Qt reports a window system it cannot reach as a fatal message, which aborts.
void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    std::fwrite(failureLine.constData(), 1, static_cast<std::size_t>(failureLine.size()), stderr);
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
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
            "zeto: 画面に接続できないため、ウィンドウを開けません (DISPLAY または WAYLAND_DISPLAY "
            "を確かめてください)。\n");
    }
    return QStringLiteral(
        "zeto: cannot open a window: no display could be reached (check DISPLAY or "
        "WAYLAND_DISPLAY).\n");
}

QString NoXDisplayText(const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
            "zeto: X の画面に接続できないため、ホストのウィンドウに描けません (DISPLAY "
            "を確かめてください)。\n");
    }
    return QStringLiteral(
        "zeto: cannot draw in the host's window: no X display could be reached (check "
        "DISPLAY).\n");
}

QString MissingWaylandPluginText(const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
            "zeto: Qt の Wayland プラグインがないため、ウィンドウを開けません (qt6-wayland "
            "パッケージをインストールしてください)。\n");
    }
    return QStringLiteral(
        "zeto: cannot open a window: Qt's Wayland platform plugin is missing (install the "
        "qt6-wayland package).\n");
}

bool WaylandPluginPresent() {
    // Before the application exists these are the folders it will load plugins from.
    QStringList folders = QCoreApplication::libraryPaths();
    for (QString& folder : folders) {
        folder += QStringLiteral("/platforms");
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    }
    for (const QString& folder : folders) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty()) {
            return true;
        }
    }
    return false;
}

QString WindowSystemFailureText(const QLocale& locale) {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !WaylandPluginPresent()) {
        return MissingWaylandPluginText(locale);
    }
    return NoDisplayText(locale);
}

WindowSystemStartGuard::WindowSystemStartGuard(QString text) {
    failureLine = text.toUtf8();
    previousHandler = qInstallMessageHandler(EndOnFatal);
}

WindowSystemStartGuard::~WindowSystemStartGuard() {
    qInstallMessageHandler(previousHandler);
}

}  // namespace zeto
