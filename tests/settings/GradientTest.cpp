// The gradient arithmetic the grid and the font dialog's sample share.
#include "settings/Gradient.h"

#include <gtest/gtest.h>

namespace zeto {
namespace {

TEST(StepChannelTest, IsRoundedDownFromAnExactProductAndAFloatingDivision) {
    struct Case {
        int from;
        int to;
        long long q;
        long long n;
        int expected;
    };
    const Case cases[] = {
        {0, 255, 1, 7, 36},
        {0, 255, 2, 7, 72},
        {0, 255, 3, 7, 109},
        {0, 255, 4, 7, 145},
        {0, 255, 5, 7, 182},
        {0, 255, 6, 7, 218},
        {0, 255, 7, 7, 255},
        // Falling channels round down too.
        {255, 0, 1, 7, 218},
        {255, 0, 1, 10, 229},
        {0, 100, 0, 10, 0},
        {0, 100, 9, 10, 90},
        // Products past 16 bits stay exact.
        {0, 255, 40000, 50000, 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.from << " to " << c.to << " at " << c.q << "/" << c.n);
        EXPECT_EQ(StepChannel(c.from, c.to, c.q, c.n), c.expected);
    }
}

}  // namespace
}  // namespace zeto
