// Message boxes with an OK button: the only way the program reports a problem.
#pragma once

#include <QString>

namespace zeto {

enum class MessageIcon { Error, Warning, Information };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Show(const QString& text, const QString& title, MessageIcon icon) = 0;
};

}  // namespace zeto
