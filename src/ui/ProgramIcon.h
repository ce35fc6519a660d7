// The program's icon, built into the program in several sizes.
#pragma once

#include <QIcon>

namespace zeto {

QIcon ProgramIcon();

}  // namespace zeto
