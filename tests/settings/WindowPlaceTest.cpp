// Where the settings window was last closed: read from and written to a section of its own.
#include "settings/WindowPlace.h"

#include <gtest/gtest.h>

#include "SettingsFolderTest.h"

namespace zeto {
namespace {

class WindowPlaceTest : public SettingsFolderTest {
protected:
    void Write(const QByteArray& content) { WriteFile(QStringLiteral("ZETO.ini"), content); }
    QByteArray Read() const { return ReadBytes(File()); }
    QString File() const { return PathOf(QStringLiteral("ZETO.ini")); }
};

TEST_F(WindowPlaceTest, APlaceIsReadOnlyWhenBothNumbersAreThere) {
    EXPECT_EQ(ReadWindowPlace(File()), std::nullopt) << "no file";
    // file content | place read
    for (const auto& [content, place] : {
             std::pair{"[Window]\r\nLeft=10\r\nTop=20\r\n", std::optional(QPoint(10, 20))},
             std::pair{"[window]\nleft = -1200\ntop= 5\n", std::optional(QPoint(-1200, 5))},
             std::pair{"[Window]\r\nLeft=10\r\n", std::optional<QPoint>()},
             std::pair{"[Window]\r\nLeft=10\r\nTop=\r\n", std::optional<QPoint>()},
             std::pair{"[Window]\r\nLeft=ten\r\nTop=20\r\n", std::optional<QPoint>()},
             std::pair{"[Preview]\r\nLeft=10\r\nTop=20\r\n", std::optional<QPoint>()},
         }) {
        Write(content);
        EXPECT_EQ(ReadWindowPlace(File()), place) << content;
    }
}

TEST_F(WindowPlaceTest, WritingKeepsEveryOtherLineAsItWas) {
    const QByteArray before =
        "[DataFile]\r\nFilesuu=1\r\nFile 0=/a/b.dat\r\n[Preview]\r\nShow=0\r\n";
    Write(before);
    ASSERT_TRUE(WriteWindowPlace(File(), QPoint(-30, 40)).Ok());
    EXPECT_EQ(Read(), before + "\r\n[Window]\r\nLeft=-30\r\nTop=40\r\n");

    ASSERT_TRUE(WriteWindowPlace(File(), QPoint(7, 8)).Ok());
    EXPECT_EQ(Read(), before + "\r\n[Window]\r\nLeft=7\r\nTop=8\r\n");
    EXPECT_EQ(ReadWindowPlace(File()), QPoint(7, 8));
}

TEST_F(WindowPlaceTest, AFileThatCannotBeWrittenIsReported) {
    const Outcome written =
        WriteWindowPlace(folder_.filePath(QStringLiteral("missing/ZETO.ini")), QPoint(1, 2));
    EXPECT_FALSE(written.Ok());
    EXPECT_FALSE(written.Reason().isEmpty());
}

TEST(WindowOnScreens, EnoughOfTheWindowMustLieOnOneScreen) {
    // Two screens side by side, the right one lower.
    const std::vector<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)};
    // window | enough shows
    for (const auto& [window, enough] : {
             std::pair{QRect(100, 100, 600, 700), true},
             std::pair{QRect(1800, 0, 600, 700), true},      // 120 pixels of it on the left
             std::pair{QRect(1830, 0, 600, 700), false},     // 90 pixels
             std::pair{QRect(2000, 100, 600, 700), false},   // its title bar above the screen
             std::pair{QRect(2000, 300, 600, 700), true},    // on the right one
             std::pair{QRect(-500, 100, 600, 700), true},    // 100 pixels
             std::pair{QRect(100, 1050, 600, 700), false},   // 30 pixels high
             std::pair{QRect(100, -10, 600, 700), false},    // its top above every screen
             std::pair{QRect(5000, 5000, 600, 700), false},  // a screen since unplugged
             std::pair{QRect(0, 1000, 80, 30), true},        // a small window, wholly shown
         }) {
        EXPECT_EQ(EnoughOnAScreen(window, screens), enough) << window.x() << ',' << window.y();
    }
    EXPECT_FALSE(EnoughOnAScreen(QRect(0, 0, 600, 700), {}));
}

}  // namespace
}  // namespace zeto
