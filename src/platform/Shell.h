// Opening a document with the desktop's own viewer for its kind.
#pragma once

#include <QString>

namespace zeto {

class Shell {
public:
    virtual ~Shell() = default;
    // True when the desktop took the request; false when it has no way to open documents.
    virtual bool OpenDocument(const QString& path) = 0;
};

}  // namespace zeto
