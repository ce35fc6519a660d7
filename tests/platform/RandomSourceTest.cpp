// The random source: range, and reseeding under a frozen clock.
#include "platform/RandomSource.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace zeto {
namespace {

// Takes count values in order, so two sources in the same state give equal vectors.
std::vector<double> Draw(RandomSource& source, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(source.Next());
    }
    return values;
}

// The reading never changes, so any difference between streams comes from the source's own state,
// not from time passing.
RandomSource::Clock Frozen(std::uint64_t reading) {
    return [reading] { return reading; };
}

TEST(RandomSourceTest, ValuesLieInTheHalfOpenUnitInterval) {
    RandomSource source(Frozen(0));
    double lowest = 1;
    double highest = 0;
    // With a uniform spread, the chance that all 10000 values miss [0, 0.01) is 0.99^10000, about
    // e^-100, so a failure here is no accident.
    for (double value : Draw(source, 10000)) {
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Uniform over the interval, not bunched in one part of it.
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
}

TEST(RandomSourceTest, ReseedsWithinOneClockTickDoNotRepeatEarlierDraws) {
    RandomSource source(Frozen(42));
    std::vector<std::vector<double>> runs;
    for (int reseed = 0; reseed < 3; ++reseed) {
        // The clock stays at 42 for every reseed, so each fresh start must come from something
        // other than the reading.
        source.Reseed();
        runs.push_back(Draw(source, 4));
    }
    // Reseeding twice in a row, with no draw between, must not cancel out either.
    source.Reseed();
    source.Reseed();
    runs.push_back(Draw(source, 4));
    // All pairs among the four runs are compared, which is six pairs.
    for (std::size_t a = 0; a < runs.size(); ++a) {
        for (std::size_t b = a + 1; b < runs.size(); ++b) {
            EXPECT_NE(runs[a], runs[b]) << "runs " << a << " and " << b;
        }
    }
}

TEST(RandomSourceTest, TheClockReadingSteersTheStream) {
    RandomSource first(Frozen(7));
    RandomSource second(Frozen(7));
    EXPECT_EQ(Draw(first, 4), Draw(second, 4)) << "same readings, same stream";

    std::uint64_t reading = 7;
    RandomSource ticking([&reading] { return reading; });
    RandomSource frozen(Frozen(7));
    // The reading moves only after both sources are built, so they start alike and only the reseed
    // sees 8 against 7.
    reading = 8;
    ticking.Reseed();
    frozen.Reseed();
    EXPECT_NE(Draw(ticking, 4), Draw(frozen, 4));
}

TEST(RandomSourceTest, ReseedChangesTheStream) {
    RandomSource plain(Frozen(5));
    RandomSource reseeded(Frozen(5));
    // Both sources read 5, so the difference comes from Reseed alone.
    reseeded.Reseed();
    EXPECT_NE(Draw(plain, 4), Draw(reseeded, 4));
}

}  // namespace
}  // namespace zeto
