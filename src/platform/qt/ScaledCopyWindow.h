// A copy on an X11 screen of another size than the saver window: the X server scales each
// repainted box from the saver window with the RENDER extension, smoothly, into the picture's
// place letterboxed in its background colour.
#pragma once

#include <QRect>
#include <cstdint>

#include "platform/qt/ServerCopyWindow.h"

namespace zeto {

class ScaledCopyWindow : public ServerCopyWindow {
public:
    // Only where ServerScales().
    ScaledCopyWindow(SaverWindow& source, QScreen* screen);
    ~ScaledCopyWindow() override;

private:
    void Copy(const QRect& drawn) override;
    // Scales the picture of `picture` pixels into `area` from now on.
    void Place(QSize picture, const QRect& area);
    void FillBars(const QRect& area);

    std::uint32_t picture_ = 0;
    // Of the saver window, made at the first copy, once the saver window is shown.
    std::uint32_t sourcePicture_ = 0;
    QSize placedPicture_;
    QRect placedArea_;
};

// Whether the X server can scale copies: on X11, with RENDER 0.6 or later (transforms and
// filters).
bool ServerScales();

}  // namespace zeto
