// The random six-number set: six distinct numbers 1..33, a duplicate drawn again.
#include "analyses/random_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace duzor {
namespace {

bool sixDistinctInRange(const RandomNumbers& set) {
    std::array<bool, 34> seen{};
    for (const std::uint8_t n : set) {
        if (n < 1 || n > 33 || seen[n]) {
            return false;
        }
        seen[n] = true;
    }
    return true;
}

// Two of six uniform draws from 33 collide in about 38% of the sets, so thousands of sets
// exercise the redraw of a duplicate many times over.
TEST(RandomSet, EverySetHasSixDistinctNumbersAndAllNumbersOccur) {
    std::mt19937 generator(12345);
    std::array<int, 34> occurrences{};
    RandomNumbers set{};
    for (int i = 0; i < 20000; ++i) {
        drawRandomSet(set, generator);
        ASSERT_TRUE(sixDistinctInRange(set)) << "set " << i;
        for (const std::uint8_t n : set) {
            ++occurrences[n];
        }
    }
    // Uniform: each number is expected 20000 * 6 / 33 = 3636 times.
    for (int n = 1; n <= 33; ++n) {
        EXPECT_NEAR(occurrences[static_cast<std::size_t>(n)], 3636, 300) << "number " << n;
    }
}

TEST(RandomSet, TheClockSeededDrawGivesAValidSet) {
    RandomNumbers set{};
    drawRandomSet(set);
    EXPECT_TRUE(sixDistinctInRange(set));
}

}  // namespace
}  // namespace duzor
