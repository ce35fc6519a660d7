// What --help, -h and --version print: the usage and the version, without a window.
#include "app/CommandLineHelp.h"

#include "app/TerminalLanguage.h"

namespace zeto {

namespace {

// Decoded with fromUtf8 when printed, so these bytes must be UTF-8; it lists the same switches as
// kEnglishUsage, and the two texts should change together.
const char kJapaneseUsage[] =
    "使い方: zeto [/c | /s | --root | --window-id ID | --idle [--idle-seconds N] | -h | --help |\n"
    "             --version]\n"
    "日本語のスクリーンセーバーとその設定画面です。\n"
    "  /c, 指定なし     設定画面を開きます\n"
    "  /s               スクリーンセーバーを表示します\n"
    "  --root           XScreenSaver などが環境変数 XSCREENSAVER_WINDOW で渡す\n"
    "                   ウィンドウ (ないときはルートウィンドウ) に描きます\n"
    "  --window-id ID   ID (10 進数か 0x で始まる 16 進数) のウィンドウに描きます\n"
    "  --idle           キーボードとマウスを使っていない時間が待ち時間に達したら\n"
    "                   スクリーンセーバーを表示します (ZETO.ini の [IdleStart] の待ち時間)\n"
    "  --idle-seconds N --idle の待ち時間を N 秒 (1 から 86400) にします\n"
    "  -h, --help       この説明を表示して終了します\n"
    "  --version        バージョンを表示して終了します\n"
    "それ以外の指定では何も開かずに終了します。\n"
    "設定の一覧 ZETO.ini は、プログラムのフォルダーから動かすときはプログラムの隣に、\n"
    "インストールしたときは $XDG_CONFIG_HOME/zeto/ (通常 ~/.config/zeto/) に置かれます。\n"
    "環境変数 ZETO_CONFIG_DIR を指定すると、そのフォルダーを使います。\n";

// Returned whenever PrintsJapanese(locale) is false.
const char kEnglishUsage[] =
    "Usage: zeto [/c | /s | --root | --window-id ID | --idle [--idle-seconds N] | -h | --help |\n"
    "            --version]\n"
    "A Japanese-language screen saver and its settings window.\n"
    "  /c, nothing      open the settings window\n"
    "  /s               show the screen saver\n"
    "  --root           draw in the window a screen-saver host such as XScreenSaver\n"
    "                   passes in XSCREENSAVER_WINDOW (else the root window)\n"
    "  --window-id ID   draw in window ID (decimal, or hexadecimal after 0x)\n"
    "  --idle           show the screen saver whenever keyboard and pointer have not\n"
    "                   been used for the wait kept under [IdleStart] in ZETO.ini\n"
    "  --idle-seconds N with --idle, wait N seconds (1 to 86400) instead\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "Any other switch opens nothing and exits.\n"
    "The list of settings, ZETO.ini, is kept beside the program when it runs from its own\n"
    "folder, and in $XDG_CONFIG_HOME/zeto/ (usually ~/.config/zeto/) when it is installed.\n"
    "The environment variable ZETO_CONFIG_DIR names another folder for it.\n";

}  // namespace

// Only the first argument is looked at: "--help /s" gives the usage and ignores /s, while "/s
// --help" gives nothing. An empty command line also gives nothing.
std::optional<QString> InformationAskedFor(const QStringList& arguments, const QLocale& locale) {
    if (arguments.isEmpty()) {
        return std::nullopt;
    }
    const QString& first = arguments.constFirst();
    // The comparison is exact and case-sensitive, so "--HELP" or "--help=x" are not matched here.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        return QString::fromUtf8(PrintsJapanese(locale) ? kJapaneseUsage : kEnglishUsage);
    }
    if (first == QLatin1String("--version")) {
        // ZETO_VERSION is pasted into QStringLiteral, so it must be defined at build time as a
        // string literal; the result is "ZETO ", the version, and a line break.
        return QStringLiteral("ZETO %1\n").arg(QStringLiteral(ZETO_VERSION));
    }
    return std::nullopt;
}

}  // namespace zeto
