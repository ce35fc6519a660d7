// Where the idle watcher learns that the user has gone away from keyboard and pointer, and is back.
#pragma once

#include <QObject>
#include <chrono>

namespace zeto {

// One per desktop kind (GNOME's idle monitor, a Wayland idle protocol, X11's screen-saver
// extension, a fake in tests). Event-driven: a source sleeps until the desktop tells it something.
class IdleSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Emits Idle() once `wait` has passed without input, counted from the later of the last input
    // and this call; then Active() at the next input, then Idle() again after the next `wait`
    // without input, and so on. Calling it again replaces the wait and restarts the count.
    virtual void Watch(std::chrono::milliseconds wait) = 0;

signals:
    void Idle();
    void Active();
    // The desktop went away (its bus or display connection closed): nothing more will come.
    void Lost();
};

}  // namespace zeto
