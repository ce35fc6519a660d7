// Who holds the screen saver back: cookies are the caller's own, and one caller's share is bounded.
#include "idle/InhibitorTable.h"

#include <gtest/gtest.h>

#include <set>

namespace zeto {
namespace {

TEST(InhibitorTableTest, OnlyTheCallerThatTookACookieGivesItBack) {
    InhibitorTable table;
    const std::uint32_t player = table.Add(":1.5").value();
    const std::uint32_t browser = table.Add(":1.9").value();
    EXPECT_NE(player, 0u);
    EXPECT_NE(player, browser);
    EXPECT_FALSE(table.Remove(":1.9", player));
    EXPECT_FALSE(table.Remove(":1.5", 12345));
    EXPECT_TRUE(table.Remove(":1.5", player));
    EXPECT_FALSE(table.Remove(":1.5", player));
    EXPECT_FALSE(table.Holds(":1.5"));
    EXPECT_FALSE(table.Empty());
    EXPECT_TRUE(table.Remove(":1.9", browser));
    EXPECT_TRUE(table.Empty());
}

TEST(InhibitorTableTest, ACallerHoldsABoundedNumberAndLosesAllWhenItLeaves) {
    InhibitorTable table;
    std::set<std::uint32_t> cookies;
    for (std::size_t i = 0; i < InhibitorTable::kPerCaller; ++i) {
        cookies.insert(table.Add(":1.7").value());
    }
    EXPECT_EQ(cookies.size(), InhibitorTable::kPerCaller);
    EXPECT_FALSE(table.Add(":1.7").has_value());
    // Others are not held back by the runaway caller's share.
    const std::uint32_t other = table.Add(":1.8").value();
    table.RemoveCaller(":1.7");
    EXPECT_FALSE(table.Holds(":1.7"));
    EXPECT_TRUE(table.Add(":1.7").has_value());
    EXPECT_TRUE(table.Remove(":1.8", other));
}

}  // namespace
}  // namespace zeto
