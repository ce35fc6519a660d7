// The lines the idle watcher says on standard error.
#include "app/IdleWatcherMessages.h"

#include "app/ModeChoice.h"
#include "app/TerminalLanguage.h"

namespace zeto {

// The number is filled in first, which leaves %2 as the lowest marker for `given`. For example,
// given "0", the English line ends "from 1 to 86400 (given: "0")."
QString BadIdleSecondsText(const QString& given, const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
                   "zeto: --idle-seconds は --idle と共に、1 から %1 までの秒数を指定してください "
                   "(指定: 「%2」)。\n")
            .arg(kLongestIdleSeconds)
            .arg(given);
    }
    return QStringLiteral(
               "zeto: --idle-seconds goes with --idle and takes a whole number of seconds from 1 "
               "to %1 (given: \"%2\").\n")
        .arg(kLongestIdleSeconds)
        .arg(given);
}

// A fixed line with no arguments. The caller says it and ends with status 0 when the idle lock is
// held.
QString WatcherRunsAlreadyText(const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral("zeto: このセッションでは --idle がすでに動いています。\n");
    }
    return QStringLiteral("zeto: an idle watcher (--idle) already runs in this session.\n");
}

// What each source said is joined with "; ", so {"a", "b"} becomes "(a; b)". An empty list leaves
// empty parentheses.
QString NoIdleSourceText(const QStringList& tried, const QLocale& locale) {
    const QString reasons = tried.join(QStringLiteral("; "));
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
                   "zeto: 使っていない時間をデスクトップから知る方法がありません (%1)。\n")
            .arg(reasons);
    }
    return QStringLiteral("zeto: cannot learn from the desktop when it is idle (%1).\n")
        .arg(reasons);
}

// `how` is placed inside the parentheses as given. The line promises a restart after the next
// wait, and the watcher keeps running.
QString SaverFailedText(const QString& how, const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral(
                   "zeto: スクリーンセーバーが異常終了しました (%1)。次の待ち時間のあとにまた"
                   "起動します。\n")
            .arg(how);
    }
    return QStringLiteral(
               "zeto: the screen saver failed (%1); it starts again after the next wait.\n")
        .arg(how);
}

// A fixed line. Its caller also sets the exit status to 1.
QString IdleSourceLostText(const QLocale& locale) {
    if (PrintsJapanese(locale)) {
        return QStringLiteral("zeto: デスクトップとの接続が切れたため、--idle を終了します。\n");
    }
    return QStringLiteral("zeto: the desktop went away; the idle watcher ends.\n");
}

}  // namespace zeto
