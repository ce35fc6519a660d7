// Documents opened through the desktop with QDesktopServices.
#pragma once

#include "platform/Shell.h"

namespace zeto {

class QtShell : public Shell {
public:
    bool OpenDocument(const QString& path) override;
};

}  // namespace zeto
