// The program's entry: one running copy, the start-up list, then the window the switch asks for.
#pragma once

namespace zeto {

// How a run ended: its exit status, or the termination signal that ended it.
struct ProgramEnd {
    int Status = 0;
    // A signal the program caught to clean up; the process then dies of it, as hosts expect.
    int Signal = 0;
};

ProgramEnd RunProgram(int argc, char* argv[]);

// Ends the process as `end` says: raises its signal again, else returns its status for main.
int FinishProgram(ProgramEnd end);

}  // namespace zeto
