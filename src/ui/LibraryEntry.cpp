// The one name the window modes' library gives the program that loads it.
#include <type_traits>

#include "app/WindowModesLibrary.h"
#include "ui/WindowModeStart.h"

extern "C" zeto::ProgramEnd zeto_run_window_mode(int& argc, char* argv[],
                                                 const zeto::CommandLine& commandLine) {
    return zeto::RunWindowMode(argc, argv, commandLine);
}

static_assert(std::is_same_v<decltype(zeto_run_window_mode), zeto::WindowModeEntry>);
