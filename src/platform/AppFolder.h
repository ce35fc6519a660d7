// The folder of the running program.
#pragma once

#include <QString>

namespace zeto {

// The folder that holds the executable, always ending in one "/".
QString AppFolder();

}  // namespace zeto
