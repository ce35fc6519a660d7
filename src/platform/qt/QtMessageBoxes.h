// Message boxes shown with QMessageBox; once a termination signal has come, lines on standard
// error instead.
#pragma once

#include "platform/MessageBoxes.h"

namespace zeto {

class QtMessageBoxes : public MessageBoxes {
public:
    void Show(const QString& text, const QString& title, MessageIcon icon) override;
};

}  // namespace zeto
