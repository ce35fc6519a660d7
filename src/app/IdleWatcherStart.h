// The idle watcher mode: starts the screen saver whenever the desk has been idle for the wait.
#pragma once

#include "app/ModeChoice.h"
#include "app/Program.h"

namespace zeto {

// On a QCoreApplication made here: no window, no widgets. A second watcher in the session says so
// and ends with status 0; no source of idleness, one line and status 1. Ends on SIGTERM or SIGHUP
// (after the saver it started), when the configuration file turns the idle start off, or when
// the desktop goes away.
ProgramEnd RunIdleWatcher(int& argc, char* argv[], const IdleWatch& watch);

}  // namespace zeto
