// The one line said on standard error for a command line the program cannot follow.
#include "app/CommandLineMessages.h"

#include "app/TerminalLanguage.h"

namespace zeto {

namespace {

// Names where a window id came from in the words the user wrote: the host's environment variable
// or the option.
QString Source(bool fromEnvironment) {
    return fromEnvironment ? QStringLiteral("$XSCREENSAVER_WINDOW") : QStringLiteral("--window-id");
}

}  // namespace

QString UnknownOptionText(const QString& option, const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
                   "zeto: %1 というオプションはありません。zeto --help "
                   "を見てください。\n")
            .arg(option);
    }
    return QStringLiteral("zeto: unknown option %1; see zeto --help.\n").arg(option);
}

QString NotAWindowIdText(const UnusableWindowId& given, const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        // The two-argument arg fills %1 and %2 in one pass, so a given text that itself holds "%1"
        // or "%2" is printed as written.
        return QStringLiteral("zeto: %1 の「%2」はウィンドウ ID ではないため、描けません。\n")
            .arg(Source(given.FromEnvironment), given.Text);
    }
    return QStringLiteral("zeto: cannot draw: %1 \"%2\" is not a window id.\n")
        .arg(Source(given.FromEnvironment), given.Text);
}

QString NoSuchWindowText(quint64 id, bool fromEnvironment, const QLocale& locale) {
    // QString::number with base 16 writes lowercase digits, so id 4194311 becomes "0x400007".
    const QString hex = QStringLiteral("0x") + QString::number(id, 16);
    if (PrintsJapanese(locale)) {
        return QStringLiteral("zeto: %1 のウィンドウ %2 がないため、描けません。\n")
            .arg(Source(fromEnvironment), hex);
    }
    // The English line names the window before its source, so the arguments come in the opposite
    // order to the Japanese line.
    return QStringLiteral("zeto: cannot draw: there is no window %1 (%2).\n")
        .arg(hex, Source(fromEnvironment));
}

}  // namespace zeto
