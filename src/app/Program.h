// The program's entry: one running copy, the start-up list, then the window the switch asks for.
#pragma once

namespace zeto {

int RunProgram(int argc, char* argv[]);

}  // namespace zeto
