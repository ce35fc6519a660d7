// X11's idle time from the MIT-SCREEN-SAVER extension, on an X connection of the watcher's own.
#include "idle/X11Idle.h"

#include "idle/IdleLog.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace zeto {

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// How often a disabled screen saver (`xset s off`) is looked at again, and the longest sleep while
// waiting for input after idle.
constexpr milliseconds kLookAgain{60000};

}  // namespace

X11Idle::X11Idle(xcb_connection_t* connection, unsigned int root)
    : connection_(connection), root_(root) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &X11Idle::Check);
    // Nothing is asked to be sent, but the socket wakes the loop when the server goes away.
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &X11Idle::DrainEvents);
}

X11Idle::~X11Idle() {
    notifier_.reset();
    xcb_disconnect(connection_);
}

void X11Idle::Watch(milliseconds wait) {
    wait_ = wait;
    idle_ = false;
    watchedSince_ = Clock::now();
    timer_.start(wait_);
}

std::optional<X11Idle::Reading> X11Idle::Read() {
    xcb_screensaver_query_info_reply_t* reply = xcb_screensaver_query_info_reply(
        connection_, xcb_screensaver_query_info(connection_, root_), nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const Reading reading{milliseconds(reply->ms_since_user_input),
                          reply->state == XCB_SCREENSAVER_STATE_DISABLED};
    std::free(reply);
    return reading;
}

void X11Idle::Check() {
    const std::optional<Reading> reading = Read();
    if (!reading) {
        LoseConnection();
        return;
    }
    if (idle_) {
        CheckForInput(*reading);
    } else {
        CheckForIdle(*reading);
    }
}

void X11Idle::CheckForIdle(const Reading& reading) {
    if (reading.Disabled) {
        qCInfo(idleLog) << "the X server's screen saver is off (xset s off): never idle";
        timer_.start(kLookAgain);
        return;
    }
    // Counted from the later of the last input and the call to Watch.
    const auto sinceWatch = std::chrono::duration_cast<milliseconds>(Clock::now() - watchedSince_);
    const milliseconds idleFor = std::min(reading.SinceInput, sinceWatch);
    if (idleFor < wait_) {
        timer_.start(wait_ - idleFor);
        return;
    }
    idle_ = true;
    idleSince_ = Clock::now() - reading.SinceInput;
    timer_.start(std::min(wait_, kLookAgain));
    emit Idle();
}

void X11Idle::CheckForInput(const Reading& reading) {
    // Without input the idle time has grown with the clock from where it was at idle; an input
    // since then (or a player's XResetScreenSaver) has set it back by at least the wait.
    const auto expected = std::chrono::duration_cast<milliseconds>(Clock::now() - idleSince_);
    if (reading.SinceInput + wait_ / 2 > expected) {
        timer_.start(std::min(wait_, kLookAgain));
        return;
    }
    idle_ = false;
    watchedSince_ = Clock::now() - reading.SinceInput;
    timer_.start(wait_ > reading.SinceInput ? wait_ - reading.SinceInput : milliseconds{0});
    emit Active();
}

void X11Idle::DrainEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        std::free(event);
    }
    if (xcb_connection_has_error(connection_) != 0) {
        LoseConnection();
    }
}

void X11Idle::LoseConnection() {
    timer_.stop();
    notifier_->setEnabled(false);
    emit Lost();
}

std::unique_ptr<IdleSource> ConnectX11Idle(QString* missing) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        *missing = QStringLiteral("DISPLAY is not set");
        return nullptr;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        *missing = QStringLiteral("cannot connect to the X display %1")
                       .arg(qEnvironmentVariable("DISPLAY"));
        return nullptr;
    }
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (extension == nullptr || extension->present == 0) {
        xcb_disconnect(connection);
        *missing = QStringLiteral("the X server lacks the MIT-SCREEN-SAVER extension");
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    return std::unique_ptr<IdleSource>(new X11Idle(connection, screens.data->root));
}

}  // namespace zeto
