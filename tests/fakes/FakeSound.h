// A sound output that records the paths it was asked to play or measure, answers from a script,
// and counts how long the sounds it played would have lasted.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "platform/Sound.h"

namespace zeto::test {

class FakeSound : public Sound {
public:
    std::optional<int> Start(const QString& path) override {
        played.append(path);
        bool answer = defaultAnswer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (!answer) {
            return std::nullopt;
        }
        const int length = LengthOf(path).value_or(0);
        playedMilliseconds += length;
        return length;
    }
    bool Playing() override { return playingChecks-- > 0; }
    void Stop() override { ++stops; }

    std::optional<int> Length(const QString& path) override {
        measured.append(path);
        return LengthOf(path);
    }

    QStringList played;
    QStringList measured;
    // Answers in order; once used up, every call gets `defaultAnswer`.
    std::deque<bool> answers;
    bool defaultAnswer = true;
    // Milliseconds each file lasts, and files that are no sound at all.
    QHash<QString, int> lengths;
    int defaultLength = 0;
    QStringList unplayable;
    // The summed length of every sound played.
    long long playedMilliseconds = 0;
    // How many times Playing still says yes, as a sound heard past its length.
    int playingChecks = 0;
    int stops = 0;

private:
    std::optional<int> LengthOf(const QString& path) const {
        if (unplayable.contains(path)) {
            return std::nullopt;
        }
        return lengths.value(path, defaultLength);
    }
};

}  // namespace zeto::test
