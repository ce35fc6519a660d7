// The QApplication the platform tests share.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

namespace zeto::test {

// Creates the application on first use (with the Japanese font names mapped and Qt's Japanese
// texts loaded) and keeps it.
void EnsureQtApp();

// Runs the event loop until `done`, or for at most 10 s; false when it never was.
bool RunEventsUntil(const std::function<bool()>& done);
// Runs the event loop for `milliseconds`.
void RunEventsFor(int milliseconds);

// What the window system shows of `window`, device pixels: the X server's copy, or on the
// offscreen platform, whose grabs are logical pixels, the backing store itself.
QImage ShownPixels(QWidget& window);

// A fixture for tests that need the application.
class QtTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};

}  // namespace zeto::test
