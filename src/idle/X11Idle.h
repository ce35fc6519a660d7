// X11's idle time from the MIT-SCREEN-SAVER extension, on an X connection of the watcher's own.
#pragma once

#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "idle/IdleSource.h"

struct xcb_connection_t;

namespace zeto {

// The server counts the time since the last input but tells nobody when it passes a mark (unless
// its own saver is set, which is the user's), so this sleeps until the idle time could next reach
// the wait and asks again. `xset s off` reads as "never": asked again once a minute.
class X11Idle : public IdleSource {
    Q_OBJECT

public:
    ~X11Idle() override;

    void Watch(std::chrono::milliseconds wait) override;

private:
    friend std::unique_ptr<IdleSource> ConnectX11Idle(QString* missing);
    X11Idle(xcb_connection_t* connection, unsigned int root);

    struct Reading {
        std::chrono::milliseconds SinceInput;
        bool Disabled;
    };
    std::optional<Reading> Read();
    void Check();
    void CheckForIdle(const Reading& reading);
    void CheckForInput(const Reading& reading);
    void DrainEvents();
    void LoseConnection();

    xcb_connection_t* connection_;
    unsigned int root_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer timer_;
    std::chrono::milliseconds wait_{0};
    bool idle_ = false;
    std::chrono::steady_clock::time_point watchedSince_;
    std::chrono::steady_clock::time_point idleSince_;
};

// The source on $DISPLAY; nothing, with what was missing, when there is no X display or it lacks
// the extension.
std::unique_ptr<IdleSource> ConnectX11Idle(QString* missing);

}  // namespace zeto
