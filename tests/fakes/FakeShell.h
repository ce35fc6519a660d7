// A shell for tests: records the documents it was asked to open.
#pragma once

#include <QStringList>

#include "platform/Shell.h"

namespace zeto::test {

class FakeShell : public Shell {
public:
    bool OpenDocument(const QString& path) override {
        opened.append(path);
        return true;
    }

    QStringList opened;
};

}  // namespace zeto::test
