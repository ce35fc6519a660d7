// Message boxes with an OK button: the only way the program reports a problem.
#pragma once

#include <QString>

#include "platform/Outcome.h"

namespace zeto {

enum class MessageIcon { Error, Warning, Information };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Show(const QString& text, const QString& title, MessageIcon icon) = 0;
};

// Shows the reason of an action that failed or was done only in part; nothing after a success.
inline void ShowReason(MessageBoxes& messages, const Outcome& outcome) {
    if (!outcome.Ok()) {
        messages.Show(outcome.Reason(), QStringLiteral("エラー"), MessageIcon::Warning);
    }
}

}  // namespace zeto
