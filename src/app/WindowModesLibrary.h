// The settings window, the screen saver and the copies in a host's window live in a library of
// the program's own, loaded only when one of them runs: the idle watcher, which waits all day,
// maps none of the libraries they need (Qt's widgets, OpenGL, sound).
#pragma once

#include <QLocale>
#include <QString>

#include "app/CommandLine.h"
#include "app/Program.h"

namespace zeto {

// What the library gives under kWindowModeEntryName: runs the mode `commandLine` asks for, with
// a display named and the termination signals blocked.
using WindowModeEntry = ProgramEnd(int& argc, char* argv[], const CommandLine& commandLine);
inline constexpr char kWindowModeEntryName[] = "zeto_run_window_mode";

// Blocks the termination signals, loads the library from this program's own place (beside it in
// a program folder, ZETO_INSTALLED_LIBRARY from it when installed; never from the library path or
// the current folder) and runs its entry. A library missing or broken ends
// the program with one line on standard error and status 1.
ProgramEnd LoadAndRunWindowMode(int& argc, char* argv[], const CommandLine& commandLine,
                                const QLocale& locale);

}  // namespace zeto
