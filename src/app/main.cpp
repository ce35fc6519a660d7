// Program entry: the screen saver and its settings editor in one program.
#include "app/Main.h"

int main(int argc, char* argv[]) {
    return zeto::Main(argc, argv);
}
