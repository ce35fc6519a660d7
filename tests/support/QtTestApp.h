// The QApplication the platform tests share.
#pragma once

#include <gtest/gtest.h>

namespace zeto::test {

// Creates the application on first use (with the Japanese font names mapped and Qt's Japanese
// texts loaded) and keeps it.
void EnsureQtApp();

// A fixture for tests that need the application.
class QtTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};

}  // namespace zeto::test
