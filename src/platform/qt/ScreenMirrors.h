// The other screens during a full-screen run: each shows a scaled copy of the saver window,
// letterboxed in its background colour, and passes keys and pointer moves on to it.
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <map>
#include <memory>

class QScreen;

namespace zeto {

class SaverWindow;

class MirrorWindow : public QWidget {
public:
    MirrorWindow(SaverWindow& source, QScreen* screen);

    void ShowOnTop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    SaverWindow& source_;
    QScreen* screen_;
};

class ScreenMirrors {
public:
    // Covers every screen but `source`'s, and screens added later; drops the windows of screens
    // that go away.
    explicit ScreenMirrors(SaverWindow& source);
    ~ScreenMirrors();
    ScreenMirrors(const ScreenMirrors&) = delete;
    ScreenMirrors& operator=(const ScreenMirrors&) = delete;

    void ShowOnTop();
    int Count() const { return static_cast<int>(mirrors_.size()); }

private:
    void Add(QScreen* screen);
    void Remove(QScreen* screen);

    SaverWindow& source_;
    std::map<QScreen*, std::unique_ptr<MirrorWindow>> mirrors_;
    bool shown_ = false;
    QMetaObject::Connection added_;
    QMetaObject::Connection removed_;
};

}  // namespace zeto
