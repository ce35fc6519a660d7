// The desktop entry in the user's autostart folder that starts the idle watcher at each login.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Outcome.h"

namespace zeto {

// The entry's path in the autostart folder `folder`.
QString IdleAutostartEntryPath(const QString& folder);

// The user's autostart folder: "autostart" in $XDG_CONFIG_HOME, in ~/.config when that is unset or
// relative.
QString ThisUsersAutostartFolder();

// `argument` as one word of a desktop entry's Exec value: quoted when it holds a character the
// desktop-entry rules reserve, "%" doubled, then escaped as every string value is.
QString ExecArgument(const QString& argument);

// The whole entry that runs `program` (an absolute path) with "--idle".
QByteArray IdleAutostartEntry(const QString& program);

// Writes the entry into `folder` in one atomic replace, making the folder (mode 0700) when it is
// missing. Fails, with the reason, when the folder cannot be made or the file not written; any
// entry there before is then as it was.
Outcome WriteIdleAutostartEntry(const QString& folder, const QString& program);

// Removes the entry from `folder`; done when there is none. Only a regular file is removed: a
// symbolic link, a folder or anything else at its place is left, and the reason says why.
Outcome RemoveIdleAutostartEntry(const QString& folder);

// True when `folder` holds the entry as a regular file.
bool HasIdleAutostartEntry(const QString& folder);

}  // namespace zeto
