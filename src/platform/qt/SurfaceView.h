// A widget that shows a drawing surface, repainting what was drawn at most once per display
// refresh.
#pragma once

namespace zeto {

class SurfaceView {
public:
    virtual ~SurfaceView() = default;

    // Around each step's drawing: the surface may draw straight into the memory the window is
    // shown from only in between.
    virtual void BeginDrawing() {}
    virtual void EndDrawing() {}

    // Repaints what was drawn since the last repaint, when a display refresh has passed since it.
    virtual void RepaintIfDue() = 0;
    // Milliseconds until RepaintIfDue would repaint what is pending; -1 when nothing is.
    virtual int MillisecondsUntilRepaint() const = 0;
};

}  // namespace zeto
