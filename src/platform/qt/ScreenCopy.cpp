// What the copies on other screens share.
#include "platform/qt/ScreenCopy.h"

#include <QCoreApplication>
#include <QEvent>

namespace zeto {

std::optional<bool> PassInputOn(QObject& saverWindow, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseMove:
        case QEvent::Enter:
            return QCoreApplication::sendEvent(&saverWindow, event);
        default:
            return std::nullopt;
    }
}

}  // namespace zeto
