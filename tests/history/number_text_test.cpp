// The number-text rule: widths, fixed point with rounding half away from zero, padding.
#include "history/number_text.h"

#include <gtest/gtest.h>

namespace duzor {
namespace {

// The width is a minimum, filled with blanks on the left, and a minus sign takes up one of its
// places: -5 in width 3 gets one blank.
TEST(NumberText, IntegersRightAlignedInTheirWidth) {
    EXPECT_EQ(integerText(7, 2), " 7");
    EXPECT_EQ(integerText(23, 2), "23");
    EXPECT_EQ(integerText(231, 2), "231");  // never cut
    EXPECT_EQ(integerText(0, 4), "   0");
    EXPECT_EQ(integerText(-5, 3), " -5");
}

struct FixedCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold no blanks or
    // punctuation.
    const char* name;
    double value;
    int decimals;
    const char* text;
};

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, Formats) {
    EXPECT_EQ(fixedText(GetParam().value, GetParam().decimals), GetParam().text);
}

// 0.125 and 2.5 are exact in binary, so they are true ties: 0.125 to two places is 12.5 hundredths
// and must give 13, where rounding half to even would give 12.
INSTANTIATE_TEST_SUITE_P(
    Rule, FixedTextTest,
    ::testing::Values(FixedCase{"zeroBeforeThePoint", 0.5182, 4, "0.5182"},
                      FixedCase{"roundsUp", 55.944, 2, "55.94"},
                      FixedCase{"exactHalfAwayFromZero", 0.125, 2, "0.13"},
                      FixedCase{"negativeHalfAwayFromZero", -0.125, 2, "-0.13"},
                      FixedCase{"negativeRoundingToZeroKeepsItsSign", -0.001, 2, "-0.00"},
                      FixedCase{"zero", 0.0, 2, "0.00"},
                      FixedCase{"hundredPercent", 100.0, 2, "100.00"},
                      FixedCase{"carryIntoTheUnits", 9.996, 2, "10.00"},
                      FixedCase{"noDecimals", 2.5, 0, "3"},
                      FixedCase{"leadingZerosOfTheFraction", 16.6667, 3, "16.667"},
                      FixedCase{"smallFraction", 0.05, 3, "0.050"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, PaddedPutsBlanksInFrontOnly) {
    EXPECT_EQ(padded("55.94", 7), "  55.94");
    // Six characters in a width of 5 come back whole.
    EXPECT_EQ(padded("100.00", 5), "100.00");
    EXPECT_EQ(padded("", 3), "   ");
}

}  // namespace
}  // namespace duzor
