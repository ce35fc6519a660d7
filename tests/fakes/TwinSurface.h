// A surface that does every operation on two surfaces, for tests that hold one drawing to another.
#pragma once

#include <functional>

#include "platform/Surface.h"

namespace zeto::test {

// What the run reads comes from `tested`.
class TwinSurface : public Surface {
public:
    // Only references are kept, so both surfaces must outlive the twin.
    TwinSurface(Surface& tested, Surface& other) : tested_(tested), other_(other) {}

    // Every reading comes from `tested`, so a difference in `other`'s own state never reaches the
    // run.
    double ScaleWidth() const override { return tested_.ScaleWidth(); }
    double ScaleHeight() const override { return tested_.ScaleHeight(); }
    PackedColor BackColor() const override { return tested_.BackColor(); }
    // Every setter goes to both, so the two keep the same colours, font and pen position when they
    // start out the same.
    void SetBackColor(PackedColor color) override {
        Both([&](Surface& s) { s.SetBackColor(color); });
    }
    PackedColor ForeColor() const override { return tested_.ForeColor(); }
    void SetForeColor(PackedColor color) override {
        Both([&](Surface& s) { s.SetForeColor(color); });
    }
    FontSpec Font() const override { return tested_.Font(); }
    void SetFont(const FontSpec& font) override {
        Both([&](Surface& s) { s.SetFont(font); });
    }
    double CurrentX() const override { return tested_.CurrentX(); }
    void SetCurrentX(double x) override {
        Both([&](Surface& s) { s.SetCurrentX(x); });
    }
    double CurrentY() const override { return tested_.CurrentY(); }
    void SetCurrentY(double y) override {
        Both([&](Surface& s) { s.SetCurrentY(y); });
    }
    // Each surface advances its own pen with its own metrics; the run's later SetCurrentX and
    // SetCurrentY calls use positions read from `tested`.
    void DrawText(const QString& text, LineEnd end) override {
        Both([&](Surface& s) { s.DrawText(text, end); });
    }
    // Layout is measured on `tested` only, so `other` draws where `tested`'s metrics put the text.
    double TextWidth(const QString& text) const override { return tested_.TextWidth(text); }
    double LineHeight() const override { return tested_.LineHeight(); }
    void Clear() override {
        Both([](Surface& s) { s.Clear(); });
    }

private:
    // `tested` gets each operation first, then `other`; the lambdas capture by reference, which
    // holds because they run before the setter returns.
    void Both(const std::function<void(Surface&)>& operation) {
        operation(tested_);
        operation(other_);
    }

    Surface& tested_;
    Surface& other_;
};

}  // namespace zeto::test
