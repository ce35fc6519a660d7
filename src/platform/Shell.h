// Opening a document with the desktop's own viewer for its kind.
#pragma once

#include <QString>

namespace zeto {

class Shell {
public:
    virtual ~Shell() = default;
    // True when the desktop took the request; a missing file or viewer is the desktop's to report.
    virtual bool OpenDocument(const QString& path) = 0;
};

}  // namespace zeto
