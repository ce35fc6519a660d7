// Which window the command-line switch asks for, and the window a screen-saver host hands over.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace zeto {

// What the program runs. The switch rule gives the first three, the long options the others.
enum class Mode { SettingsWindow, ScreenSaver, Nothing, HostedScreenSaver, IdleWatcher };

// `arguments` is the command line after the program's own name. Only its first two characters,
// after leading spaces, count: "/c", "/C" or nothing open the settings window, "/s" or "/S" the
// screen saver, anything else nothing.
Mode ChooseMode(const QString& arguments);

// Where a screen-saver host (XScreenSaver, xsecurelock) asks the program to draw.
struct HostedWindow {
    // "--root": the host's window from the environment, else the root window.
    bool Root = false;
    // "--window-id ID", else $XSCREENSAVER_WINDOW with --root; a preview appends the option to
    // the host's command, so it wins.
    std::optional<quint64> WindowId;
    bool WindowIdFromEnvironment = false;
};

// A window id that names no window: what was given and where.
struct UnusableWindowId {
    QString Text;
    bool FromEnvironment = false;
};

// "--idle [--idle-seconds N]": the idle watcher, which starts the screen saver when the desk is
// idle.
struct IdleWatch {
    // The wait given on the command line; else the configuration file's, followed while it runs.
    std::optional<int> Seconds;
};

// The longest wait --idle-seconds takes: a day.
constexpr int kLongestIdleSeconds = 86400;

// What the words starting with "--" ask for. The switch rule above decides everything else.
struct LongOptions {
    std::optional<HostedWindow> Hosted;
    std::optional<IdleWatch> Idle;
    // --idle-seconds without --idle, or without a whole number of seconds from 1 to
    // kLongestIdleSeconds: what was given.
    std::optional<QString> BadIdleSeconds;
    // The first "--" word that is not one of ours, without its value; the program opens nothing.
    QString Unknown;
    std::optional<UnusableWindowId> BadWindowId;
};

// Reads "--root", "--window-id ID", "--idle" and "--idle-seconds N" (also with one dash, as older
// hosts write them) anywhere among `arguments`, the words after the program's name.
// `hostEnvironmentWindow` is $XSCREENSAVER_WINDOW, used with --root when no --window-id is given.
[[nodiscard]] LongOptions ReadLongOptions(const QStringList& arguments,
                                          const QString& hostEnvironmentWindow);

// The mode the whole command line asks for: the idle watcher over everything, then a host's
// window, then the switch rule on `arguments`.
Mode ModeAskedFor(const LongOptions& options, const QStringList& arguments);

// A window id in decimal or as 0x hex; nothing when it is not a positive number.
std::optional<quint64> ParseWindowId(const QString& text);

}  // namespace zeto
