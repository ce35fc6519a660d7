// Whether an action on the user's files was done in whole, in part or not at all and, unless in
// whole, why, as a Japanese sentence the caller shows.
#pragma once

#include <QString>
#include <utility>

namespace zeto {

class [[nodiscard]] Outcome {
public:
    // Partly: what was done can be used (a settings file read up to a bad field), and the reason
    // says what the user should know. Failed: nothing can be used.
    enum class State { Done, Partly, Failed };

    static Outcome Success() { return Outcome(State::Done, QString()); }
    static Outcome Partly(QString reason) { return Outcome(State::Partly, std::move(reason)); }
    static Outcome Failure(QString reason) { return Outcome(State::Failed, std::move(reason)); }

    State Result() const { return state_; }
    // Done in whole.
    bool Ok() const { return state_ == State::Done; }
    bool Failed() const { return state_ == State::Failed; }
    // Empty only when done in whole.
    const QString& Reason() const { return reason_; }

private:
    Outcome(State state, QString reason) : state_(state), reason_(std::move(reason)) {}

    State state_;
    QString reason_;
};

}  // namespace zeto
