// Message boxes shown with QMessageBox.
#pragma once

#include "platform/MessageBoxes.h"

namespace zeto {

class QtMessageBoxes : public MessageBoxes {
public:
    void Show(const QString& text, const QString& title, MessageIcon icon) override;
};

}  // namespace zeto
