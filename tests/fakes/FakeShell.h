// A shell for tests: records the documents it was asked to open and answers as told.
#pragma once

#include <QStringList>

#include "platform/Shell.h"

namespace zeto::test {

class FakeShell : public Shell {
public:
    bool OpenDocument(const QString& path) override {
        opened.append(path);
        return answer;
    }

    QStringList opened;
    // False: the desktop has no way to open documents.
    bool answer = true;
};

}  // namespace zeto::test
