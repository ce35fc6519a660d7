// Program entry: the screen saver and its settings editor in one program.
#include "app/Program.h"

int main(int argc, char* argv[]) {
    // Every object of the run is gone before a caught signal is raised again.
    return zeto::FinishProgram(zeto::RunProgram(argc, argv));
}
