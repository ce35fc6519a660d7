// A shell for tests: records the documents it was asked to open and the programs to start, and
// answers as told.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/Shell.h"

namespace zeto::test {

class FakeShell : public Shell {
public:
    bool OpenDocument(const QString& path) override {
        opened.append(path);
        return answer;
    }
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        started.push_back(QStringList{program} + arguments);
        return startAnswer;
    }

    QStringList opened;
    // False: the desktop has no way to open documents.
    bool answer = true;
    // Each program with its arguments.
    std::vector<QStringList> started;
    // False: no program can be started.
    bool startAnswer = true;
};

}  // namespace zeto::test
