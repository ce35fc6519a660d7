// A copy of the saver window's picture on another screen.
#pragma once

#include <QRect>
#include <optional>

class QEvent;
class QObject;

namespace zeto {

class ScreenCopy {
public:
    virtual ~ScreenCopy() = default;

    virtual void ShowOnTop() = 0;
    // Shows again the part of the copy that shows `drawn`, pixels of the saver window's surface.
    virtual void ShowDrawn(const QRect& drawn) = 0;
};

// Hands keys, pointer moves and the pointer's arrival on a copy to `saverWindow`, whose handlers
// decide what ends the run: whether it took the event; nothing for any other event.
std::optional<bool> PassInputOn(QObject& saverWindow, QEvent* event);

}  // namespace zeto
