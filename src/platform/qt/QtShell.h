// Documents opened through the desktop with QDesktopServices; programs started with QProcess.
#pragma once

#include "platform/Shell.h"

namespace zeto {

class QtShell : public Shell {
public:
    bool OpenDocument(const QString& path) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace zeto
