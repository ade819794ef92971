// Exact amounts: what reads as one, and rounding half away from zero when written.
#include <gtest/gtest.h>

#include "player/money.h"

namespace duzor {
namespace {

TEST(Money, ReadsDecimalsWithAPointOnly) {
    EXPECT_EQ(amountOfText("2"), 2 * microsPerUnit);
    EXPECT_EQ(amountOfText("0.5"), 500'000);
    EXPECT_EQ(amountOfText("0.000001"), 1);
    EXPECT_EQ(amountOfText("999999999999.999999"),
              Micros{999'999'999'999} * microsPerUnit + 999'999);
    for (const char* bad : {"", ".5", "5.", "-1", "+1", "1,5", "1e3", " 1", "1 ", "1.2.3",
                            "0.0000001", "1000000000000"}) {
        EXPECT_FALSE(amountOfText(bad).has_value()) << bad;
    }
}

TEST(Money, WritesRoundedHalfAwayFromZero) {
    EXPECT_EQ(amountText(5'000, 2), "0.01");
    EXPECT_EQ(amountText(15'000, 2), "0.02");  // where a binary real gives 0.01
    EXPECT_EQ(amountText(-5'000, 2), "-0.01");
    EXPECT_EQ(amountText(-4'999, 2), "0.00");
    EXPECT_EQ(amountText(Micros{1'234'567'890'123} * microsPerUnit, 2), "1234567890123.00");
    EXPECT_EQ(exactAmountText(125'000), "0.125");
    EXPECT_EQ(exactAmountText(0), "0.00");
    EXPECT_EQ(exactAmountText(10 * microsPerUnit, 0), "10");
}

}  // namespace
}  // namespace duzor
