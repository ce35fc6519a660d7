// A copy of the saver window on another X11 screen that the X server makes from the saver window
// itself: the program sends no picture and holds none for it.
#pragma once

#include <QWindow>

#include "platform/qt/ScreenCopy.h"

namespace zeto {

class SaverWindow;

class ServerCopyWindow : public QWindow, public ScreenCopy {
public:
    void ShowOnTop() override;
    void ShowDrawn(const QRect& drawn) override;

protected:
    // Only on X11 (X11Connection() not null).
    ServerCopyWindow(SaverWindow& source, QScreen* screen);

    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

    // Has the X server show `drawn`, pixels of the saver window's surface, in this window; all of
    // the window when `drawn` is the whole picture. Both windows are exposed.
    virtual void Copy(const QRect& drawn) = 0;

    SaverWindow& Source() const { return source_; }
    // The whole picture, pixels of the saver window's surface.
    QRect Whole() const;
    // This window's size on its screen, device pixels.
    QSize DevicePixels() const;

private:
    SaverWindow& source_;
    QScreen* screen_;
    // The next copy is of the whole picture.
    bool wholeOwed_ = true;
};

// The size of `screen` in device pixels.
QSize DevicePixelsOf(const QScreen& screen);

}  // namespace zeto
