// Host services the screen saver calls while it runs in steps.
#pragma once

namespace zeto {

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds on a clock that never goes back, for how long a step has run.
    virtual long long Milliseconds() const = 0;
    // Hides the pointer over the saver's window until ShowPointer.
    virtual void HidePointer() = 0;
    virtual void ShowPointer() = 0;
    // Shows the window above all others without moving, sizing or activating it.
    virtual void ShowOnTop() = 0;
    // Shows the window and gives it the keyboard.
    virtual void Show() = 0;

    // A uniform value in [0, 1).
    virtual double Random() = 0;
    // Mixes a fresh clock reading into the random state.
    virtual void Reseed() = 0;

    // Event handlers ask for the end; no step is taken after it.
    virtual void End() = 0;
    virtual bool Ended() const = 0;
};

}  // namespace zeto
