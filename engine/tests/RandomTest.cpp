// Seeded random numbers: repeatable by seed, and each range the shape the
// game relies on (whole numbers exclude the top, fractions include both ends).
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/Random.h"

using namespace engine;

namespace {

// Reseeds, then draws eight rounds of all three kinds, 24 values in a fixed order, so a difference
// in any kind shows when two runs are compared. The whole numbers stay below 1000 and convert to
// float exactly.
std::vector<float> Draws(uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) {
        values.push_back(Random::Value());
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Range(-5.0f, 5.0f));
    }
    return values;
}

TEST(Random, SameSeedRepeatsAndOtherSeedsDiffer) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    // Seed 0 has a sequence of its own and is not folded into 1.
    EXPECT_NE(Draws(0), Draws(1));
    Random::InitState(1234);
    EXPECT_EQ(Random::Seed(), 1234u);
}

TEST(Random, IntRangeIsHalfOpenAndEven) {
    Random::InitState(7);
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i) ++counts[Random::Range(111, 113)];
    ASSERT_EQ(counts.size(), 2u);
    // About 1000 of each are expected with a spread near 22, so 850 leaves wide room; the fixed
    // seed makes the outcome repeatable.
    EXPECT_GT(counts[111], 850);
    EXPECT_GT(counts[112], 850);

    std::map<int, int> buckets;
    for (int i = 0; i < 10000; ++i) ++buckets[Random::Range(-3, 7)];
    ASSERT_EQ(buckets.size(), 10u);
    EXPECT_EQ(buckets.begin()->first, -3);
    EXPECT_EQ(buckets.rbegin()->first, 6);
    // Ten values share 10000 draws; the tolerance of 150 is about five times the usual spread of
    // 30.
    for (const auto& [value, count] : buckets) EXPECT_NEAR(count, 1000, 150) << value;

    // An empty or reversed whole-number range returns its first bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(8, 9), 8);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatRangesStayInsideTheClosedRange) {
    Random::InitState(99);
    double sum = 0;
    float low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
        const float r = Random::Range(-0.35f, 1.25f);
        ASSERT_GE(r, -0.35f);
        ASSERT_LE(r, 1.25f);
        // Unlike whole numbers, fractions accept their bounds in either order.
        const float reversed = Random::Range(3.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.02);
    // About 20 of the 20000 draws should fall this close to each end.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
