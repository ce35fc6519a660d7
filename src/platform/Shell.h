// What the desktop does for the program: opening a document with its viewer, starting a program.
#pragma once

#include <QString>
#include <QStringList>

namespace zeto {

class Shell {
public:
    virtual ~Shell() = default;
    // True when the desktop took the request; false when it has no way to open documents.
    virtual bool OpenDocument(const QString& path) = 0;
    // Starts `program` with `arguments` as a process of its own, which outlives this one. False
    // when it could not be started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace zeto
