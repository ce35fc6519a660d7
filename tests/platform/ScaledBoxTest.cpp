// The box of a smoothly scaled copy that a change to the picture reaches.
#include "platform/qt/ScaledBox.h"

#include <gtest/gtest.h>

namespace zeto {
namespace {

// Each case gives the drawn rectangle in picture pixels, the picture's size, the area the scaled
// copy fills on screen, and the box expected back.
TEST(ScaledBoxTest, CoversWhatTheFilterReadsAndStaysInTheArea) {
    struct Case {
        const char* name;
        QRect drawn;
        QSize picture;
        QRect area;
        QRect box;
    };
    // Halved case: 200x100 into 100x50 is a scale of 0.5. Drawn columns 10 to 19 map to 5 to 9.5,
    // and a pixel of margin gives columns 4 to 10, width 7. Rows 20 to 29 give 9 to 15. The
    // letterboxed case adds the area's top of 25 to reach 34.
    const Case cases[] = {
        {"one to one: a pixel around", QRect(10, 10, 5, 5), QSize(100, 100), QRect(0, 0, 100, 100),
         QRect(9, 9, 7, 7)},
        {"halved", QRect(10, 20, 10, 10), QSize(200, 100), QRect(0, 0, 100, 50), QRect(4, 9, 7, 7)},
        {"halved, letterboxed", QRect(10, 20, 10, 10), QSize(200, 100), QRect(0, 25, 100, 50),
         QRect(4, 34, 7, 7)},
        {"enlarged: a picture pixel reaches further", QRect(10, 10, 2, 2), QSize(100, 100),
         QRect(0, 0, 150, 150), QRect(13, 13, 7, 7)},
        {"at the corner: kept off the bars", QRect(0, 0, 3, 3), QSize(100, 100),
         QRect(10, 0, 100, 100), QRect(10, 0, 4, 4)},
        {"the whole picture", QRect(0, 0, 3840, 2160), QSize(3840, 2160), QRect(0, 60, 1280, 720),
         QRect(0, 60, 1280, 720)},
        {"nothing drawn", QRect(), QSize(100, 100), QRect(0, 0, 50, 50), QRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the corner case the margin is clipped to the area, so the box starts at the area's x
        // of 10 rather than at 9.
        EXPECT_EQ(ScaledBox(c.drawn, c.picture, c.area), c.box);
    }
}

}  // namespace
}  // namespace zeto
