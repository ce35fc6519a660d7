// The other screens during a full-screen run: each shows a scaled copy of the saver window,
// letterboxed in its background colour, and passes keys and pointer moves on to it.
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/qt/ScreenCopy.h"
#include "platform/qt/ShownSurface.h"

class QScreen;

namespace zeto {

class SaverWindow;

// A scaled copy, painted by the program into a window of its own.
class MirrorWindow : public QWidget, public ScreenCopy {
public:
    MirrorWindow(SaverWindow& source, QScreen* screen);

    void ShowOnTop() override;
    // Repaints the part of the copy that shows `drawn`, pixels of the saver window's surface.
    void ShowDrawn(const QRect& drawn) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Places the copy for the surface's present size.
    void Place();

    SaverWindow& source_;
    QScreen* screen_;
    ShownSurface shown_;
};

class ScreenMirrors {
public:
    // Covers every screen but `source`'s, and screens added later; drops the windows of screens
    // that go away. On X11 the X server makes the copies, scaled where the sizes differ.
    explicit ScreenMirrors(SaverWindow& source);
    ~ScreenMirrors();
    ScreenMirrors(const ScreenMirrors&) = delete;
    ScreenMirrors& operator=(const ScreenMirrors&) = delete;

    void ShowOnTop();

private:
    void Add(QScreen* screen);
    void Remove(QScreen* screen);

    SaverWindow& source_;
    std::map<QScreen*, std::unique_ptr<ScreenCopy>> mirrors_;
    bool shown_ = false;
    QMetaObject::Connection added_;
    QMetaObject::Connection removed_;
};

}  // namespace zeto
