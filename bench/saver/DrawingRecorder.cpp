// A surface that passes every operation on to another and keeps the text it drew and its clears,
// so the same drawing can be repeated on its own.
#include "DrawingRecorder.h"

#include <algorithm>

namespace zeto {

void DrawingRecorder::DrawText(const QString& text, LineEnd end) {
    drawn_.push_back(
        Drawing{text, end, target_.CurrentX(), target_.CurrentY(), target_.ForeColor(), false});
    target_.DrawText(text, end);
}

void DrawingRecorder::Clear() {
    drawn_.push_back(Drawing{QString(), LineEnd::Continue, 0, 0, target_.BackColor(), true});
    target_.Clear();
}

long long DrawingRecorder::GlyphCount() const {
    return std::count_if(drawn_.begin(), drawn_.end(),
                         [](const Drawing& drawing) { return !drawing.text.isEmpty(); });
}

void DrawingRecorder::Replay(Surface& screen, bool withClears) const {
    for (const Drawing& drawing : drawn_) {
        if (drawing.clears) {
            if (withClears) {
                screen.Clear();
            }
            continue;
        }
        screen.SetCurrentX(drawing.x);
        screen.SetCurrentY(drawing.y);
        screen.SetForeColor(drawing.color);
        screen.DrawText(drawing.text, drawing.end);
    }
}

}  // namespace zeto
