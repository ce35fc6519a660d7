// A copy on an X11 screen of the saver window's size in device pixels: the X server copies each
// repainted box as it is.
#pragma once

#include <cstdint>

#include "platform/qt/ServerCopyWindow.h"

namespace zeto {

class UnscaledCopyWindow : public ServerCopyWindow {
public:
    UnscaledCopyWindow(SaverWindow& source, QScreen* screen);
    ~UnscaledCopyWindow() override;

private:
    void Copy(const QRect& drawn) override;

    std::uint32_t context_ = 0;
};

// Whether a copy on `screen` can be an UnscaledCopyWindow: on X11, with the screen of the
// surface's size in device pixels.
bool ServerCopies(const SaverWindow& source, const QScreen& screen);

}  // namespace zeto
