// Puts pictures straight into a screen-saver host's X window and reports when the host's window
// needs them again. No window of our own: Qt would announce one to the window manager, and a
// host's window is not the window manager's business.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QImage>
#include <QRect>
#include <QWindow>
#include <cstdint>
#include <functional>

namespace zeto {

class HostWindowPainter : public QAbstractNativeEventFilter {
public:
    // `onExposed` runs when the X server reports part of `window` uncovered or cleared.
    HostWindowPainter(WId window, std::function<void()> onExposed);
    ~HostWindowPainter() override;
    HostWindowPainter(const HostWindowPainter&) = delete;
    HostWindowPainter& operator=(const HostWindowPainter&) = delete;

    // Copies `area` (device pixels) of `frame`, which has the window's size, into the window.
    // False when the window cannot take 32-bit pixels (a depth other than 24 or 32, said once on
    // standard error).
    [[nodiscard]] bool Put(const QImage& frame, QRect area);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    WId window_;
    std::uint32_t context_ = 0;
    std::uint8_t depth_ = 0;
    // A window of another depth is said once, not at every picture.
    bool depthReported_ = false;
    std::function<void()> onExposed_;
};

}  // namespace zeto
