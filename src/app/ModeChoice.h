// Which window the command-line switch asks for, and the window a screen-saver host hands over.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace zeto {

enum class Mode { SettingsWindow, ScreenSaver, Nothing };

// `arguments` is the command line after the program's own name. Only its first two characters,
// after leading spaces, count: "/c", "/C" or nothing open the settings window, "/s" or "/S" the
// screen saver, anything else nothing.
Mode ChooseMode(const QString& arguments);

// Where a screen-saver host (XScreenSaver, xsecurelock) asks the program to draw.
struct HostedWindow {
    // "--root": the host's window from the environment, else the root window.
    bool Root = false;
    // "--window-id ID": this window; it wins over Root, as a preview appends it to the command.
    std::optional<quint64> WindowId;
};

// The host's request among `arguments` (the words after the program's name, in any order);
// nothing when no word asks to draw in a host's window or the window id is not a number.
std::optional<HostedWindow> ChooseHostedWindow(const QStringList& arguments);

// A window id in decimal or as 0x hex; nothing when it is not a positive number.
std::optional<quint64> ParseWindowId(const QString& text);

}  // namespace zeto
