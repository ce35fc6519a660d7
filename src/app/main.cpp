// Program entry: the screen saver and its settings editor in one program.
#include <malloc.h>

#include "app/Program.h"

namespace {

// Scratch images of large glyphs come and go at the start of a run; above this size they are
// mapped on their own and given back when freed, instead of raising the C library's threshold
// and staying in the heap for the rest of the run.
constexpr int kOwnMappingBytes = 512 * 1024;

}  // namespace

int main(int argc, char* argv[]) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Every object of the run is gone before a caught signal is raised again.
    return zeto::FinishProgram(zeto::RunProgram(argc, argv));
}
