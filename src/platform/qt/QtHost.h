// Host services of the real program: Qt event pumping, sleeping, the pointer and the random source.
#pragma once

#include <QElapsedTimer>

#include "platform/Host.h"
#include "platform/RandomSource.h"

class QEventLoop;

namespace zeto {

class SaverWindow;

class QtHost : public Host {
public:
    explicit QtHost(SaverWindow& window, RandomSource::Clock clock = RandomSource::SystemClock);

    // Runs the handlers of what the window system has sent, asking it at most once a millisecond,
    // and repaints what was drawn at most once per display refresh.
    void PumpEvents() override;
    // Keeps the window painted and its handlers running while it waits.
    void Sleep(int milliseconds) override;
    int ShowCursor(bool show) override;
    void SetWindowPos() override;
    void Show() override;
    double Random() override { return random_.Next(); }
    void Reseed() override { random_.Reseed(); }
    void End() override;
    bool Ended() const override { return ended_; }

private:
    SaverWindow& window_;
    RandomSource random_;
    int cursorCount_ = 0;
    bool ended_ = false;
    QEventLoop* sleeping_ = nullptr;
    QElapsedTimer sinceEvents_;
};

}  // namespace zeto
