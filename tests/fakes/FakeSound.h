// A sound output that records the paths it was asked to play and answers from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "platform/Sound.h"

namespace zeto::test {

class FakeSound : public Sound {
public:
    bool PlaySync(const QString& path) override {
        played.append(path);
        if (answers.empty()) {
            return defaultAnswer;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList played;
    // Answers in order; once used up, every call gets `defaultAnswer`.
    std::deque<bool> answers;
    bool defaultAnswer = true;
};

}  // namespace zeto::test
