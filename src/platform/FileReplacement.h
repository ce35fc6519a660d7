// Replacing a file whole and atomically, through a temporary file of a name that is ours alone.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Outcome.h"

namespace zeto {

// Writes `bytes` to a temporary file beside `path`, syncs it to disk and renames it over the file,
// so the old content stays whole when anything fails, a full disk or a kill included. Only a
// regular file the user may write, or no file yet, is replaced; a symbolic link keeps pointing at
// the file it names, which is replaced. The new file keeps the old one's mode, and its owner and
// group where the user may give them (the superuser saving a user's file). The temporary file is
// `.NAME.zeto-save-XXXXXX`, held locked until it is renamed; those a killed save left in the
// folder are removed first. The reason of a failure names no path.
Outcome ReplaceFileContents(const QString& path, const QByteArray& bytes);

}  // namespace zeto
