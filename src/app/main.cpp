// Program entry: the screen saver and its settings editor in one program.
#include "app/Program.h"

int main(int argc, char* argv[]) {
    return zeto::RunProgram(argc, argv);
}
