// Message boxes that give every window the program's icon just before the first one shows.
#pragma once

#include "platform/MessageBoxes.h"

namespace zeto {

// A screen saver shows no window of its own that carries an icon: it takes the icon only when a
// message box needs it, and its start-up does not wait for the icon's images.
class IconBeforeMessages : public MessageBoxes {
public:
    explicit IconBeforeMessages(MessageBoxes& boxes) : boxes_(boxes) {}

    void Show(const QString& text, const QString& title, MessageIcon icon) override;

private:
    MessageBoxes& boxes_;
};

}  // namespace zeto
