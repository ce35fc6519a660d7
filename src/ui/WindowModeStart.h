// The start every mode with windows shares: one running copy, the application, the start-up list;
// then the mode the command line asks for.
#pragma once

#include "app/CommandLine.h"
#include "app/Program.h"

namespace zeto {

// With a display named and the termination signals blocked (see `LoadAndRunWindowMode`).
ProgramEnd RunWindowMode(int& argc, char* argv[], const CommandLine& commandLine);

}  // namespace zeto
