// The settings window's texts: the program's face, at 9 points or the desktop's larger size.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>

#include "EditorWindowTest.h"
#include "platform/DefaultFace.h"

namespace zeto {
namespace {

class WindowFontTest : public test::EditorWindowTest {
protected:
    void TearDown() override {
        EditorWindowTest::TearDown();
        QApplication::setFont(desktopFont);
    }

    const QFont desktopFont = QApplication::font();
};

TEST_F(WindowFontTest, TakesTheDesktopsSizeOnlyWhenLarger) {
    // desktop's size in points | the window's
    for (const auto& [desktop, expected] :
         {std::pair{6.0, 9.0}, std::pair{9.0, 9.0}, std::pair{10.5, 10.5}, std::pair{16.0, 16.0}}) {
        QFont font = desktopFont;
        font.setPointSizeF(desktop);
        QApplication::setFont(font);
        Open();
        EXPECT_EQ(window->font().family(), kDefaultFaceName) << desktop;
        EXPECT_EQ(window->font().pointSizeF(), expected) << desktop;
        // The controls inherit it.
        EXPECT_EQ(window->findChild<QLabel*>()->font().pointSizeF(), expected) << desktop;
        window.reset();
    }
}

}  // namespace
}  // namespace zeto
