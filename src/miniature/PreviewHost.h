// Host services of a miniature: a clock and a random source, and no window of its own to raise,
// show or hide the pointer over.
#pragma once

#include <QElapsedTimer>

#include "platform/Host.h"
#include "platform/RandomSource.h"

namespace zeto {

class PreviewHost : public Host {
public:
    explicit PreviewHost(RandomSource::Clock clock) : random_(std::move(clock)) { clock_.start(); }

    long long Milliseconds() const override { return clock_.elapsed(); }
    void HidePointer() override {}
    void ShowPointer() override {}
    void ShowOnTop() override {}
    void Show() override {}
    double Random() override { return random_.Next(); }
    void Reseed() override { random_.Reseed(); }
    // Nothing ends a miniature but the window that shows it.
    void End() override {}
    bool Ended() const override { return false; }

private:
    RandomSource random_;
    QElapsedTimer clock_;
};

}  // namespace zeto
