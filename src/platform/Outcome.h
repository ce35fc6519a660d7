// Whether an action on the user's files worked and, when it did not (or only in part), why, as a
// Japanese sentence the caller shows.
#pragma once

#include <QString>
#include <utility>

namespace zeto {

class [[nodiscard]] Outcome {
public:
    static Outcome Success() { return Outcome(true, QString()); }
    static Outcome Failure(QString reason) { return Outcome(false, std::move(reason)); }
    // Done, but not all of it: the reason says what the user should know.
    static Outcome Partly(QString reason) { return Outcome(true, std::move(reason)); }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty only after a full success.
    const QString& Reason() const { return reason_; }

private:
    Outcome(bool ok, QString reason) : ok_(ok), reason_(std::move(reason)) {}

    bool ok_;
    QString reason_;
};

}  // namespace zeto
