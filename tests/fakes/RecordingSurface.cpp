// A drawing surface with an exact metric model that logs every operation.
#include "fakes/RecordingSurface.h"

#include <QList>

namespace zeto::test {

RecordingSurface::RecordingSurface(double width, double height, double charWidth, double lineHeight)
    : PenSurface(0xFFFFFF, 0, FontSpec{}),
      width_(width),
      height_(height),
      charWidth_(charWidth),
      lineHeight_(lineHeight) {}

void RecordingSurface::SetBackColor(PackedColor color) {
    backColor_ = color;
    // Changing the colour leaves the pen where it is; the entry keeps that position and the new
    // colour.
    log_.push_back({Op::SetBackColor, {}, LineEnd::Continue, x_, y_, color});
}

void RecordingSurface::DrawText(const QString& text, LineEnd end) {
    // Logged before Advance, so the entry holds the pen where the text starts.
    log_.push_back({Op::DrawText, text, end, x_, y_, foreColor_});
    Advance(TextWidth(text), end, lineHeight_);
}

double RecordingSurface::TextWidth(const QString& text) const {
    // Counts code points, not UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts once.
    return charWidth_ * static_cast<double>(text.toUcs4().size());
}

void RecordingSurface::Clear() {
    // Logged before Home moves the pen, so the entry keeps where the pen stood.
    log_.push_back({Op::Clear, {}, LineEnd::Continue, x_, y_, backColor_});
    Home();
}

std::vector<RecordingSurface::Entry> RecordingSurface::Drawn() const {
    std::vector<Entry> drawn;
    for (const Entry& entry : log_) {
        // An empty text draws nothing but can still end a line, so it is left out here.
        if (entry.op == Op::DrawText && !entry.text.isEmpty()) {
            drawn.push_back(entry);
        }
    }
    return drawn;
}

}  // namespace zeto::test
