// Host services of the real program: the clock, the pointer, the window's place and the random
// source.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "platform/Host.h"
#include "platform/RandomSource.h"

namespace zeto {

class SaverWindow;

class QtHost : public Host {
public:
    explicit QtHost(SaverWindow& window, RandomSource::Clock clock = RandomSource::SystemClock);

    long long Milliseconds() const override { return clock_.elapsed(); }
    void HidePointer() override;
    void ShowPointer() override;
    void ShowOnTop() override;
    void Show() override;
    double Random() override { return random_.Next(); }
    void Reseed() override { random_.Reseed(); }
    void End() override;
    bool Ended() const override { return ended_; }

    // Runs once, when the run is first asked to end.
    void SetEndHandler(std::function<void()> handler) { onEnd_ = std::move(handler); }

private:
    SaverWindow& window_;
    RandomSource random_;
    QElapsedTimer clock_;
    bool ended_ = false;
    std::function<void()> onEnd_;
};

}  // namespace zeto
