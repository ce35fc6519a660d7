// A copy of the saver window on an X11 screen of the same size in device pixels, copied by the X
// server from the saver window itself: the program sends nothing and holds no picture for it.
#pragma once

#include <QWindow>
#include <cstdint>

#include "platform/qt/ScreenCopy.h"

namespace zeto {

class SaverWindow;

class ServerCopyWindow : public QWindow, public ScreenCopy {
public:
    // Only on X11 (X11Connection() not null).
    ServerCopyWindow(SaverWindow& source, QScreen* screen);
    ~ServerCopyWindow() override;

    void ShowOnTop() override;
    void ShowDrawn(const QRect& drawn) override;

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    QRect Whole() const;
    // Has the X server copy `area` of the saver window into this one.
    void Copy(const QRect& area);

    SaverWindow& source_;
    QScreen* screen_;
    std::uint32_t context_ = 0;
    // The next copy is of the whole picture.
    bool wholeOwed_ = true;
};

// Whether a copy on `screen` can be a ServerCopyWindow: on X11, with the screen of the surface's
// size in device pixels.
bool ServerCopies(const SaverWindow& source, const QScreen& screen);

}  // namespace zeto
