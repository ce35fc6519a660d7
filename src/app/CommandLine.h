// The command line read once at start: the mode it asks for, or how the program ends at once.
#pragma once

#include <QLocale>
#include <cstdio>
#include <optional>

#include "app/ModeChoice.h"
#include "app/Program.h"

namespace zeto {

struct CommandLine {
    Mode Asked = Mode::Nothing;
    LongOptions Options;
    // Set when the command line is answered or refused and nothing is to run.
    std::optional<ProgramEnd> End;
};

// Answers --help, -h and --version on standard output; an option that is not ours, a window id
// or a wait it cannot use get one line on standard error and the status to end with.
[[nodiscard]] CommandLine ReadCommandLine(int argc, char* argv[], const QLocale& locale);

// Writes `text` to `stream` in the locale's encoding.
void Print(std::FILE* stream, const QString& text);

}  // namespace zeto
