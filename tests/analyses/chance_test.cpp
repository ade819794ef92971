// What chance alone gives: the expectations, tails and gap chances against published
// tables and exact computations (rational arithmetic, 60 digits), and the texts that
// keep a tiny probability's digits.
#include "analyses/chance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace duzor {
namespace {

// Compares a probability with its exact value by log10, which holds the relative
// precision for values far below the double range too: 1e-9 in log10 is 2.3e-9 relative.
void expectProbability(Probability p, double mantissa, int exponent) {
    EXPECT_NEAR(p.log10, std::log10(mantissa) + exponent, 1e-9)
        << "got " << probabilityText(p, 10) << ", expected " << mantissa << "e" << exponent;
}

TEST(Chance, CountBaselineIsTheBinomialMeanAndSd) {
    const CountBaseline b = countBaseline(208);
    EXPECT_NEAR(b.expected, 37.8181818182, 1e-9);
    EXPECT_NEAR(b.sd, 5.5625667421, 1e-9);  // sqrt(208 * 6/33 * 27/33)
    EXPECT_NEAR(zScore(50, 208), (50 - 37.8181818182) / 5.5625667421, 1e-9);
    EXPECT_EQ(zScore(3, 0), 0.0);
    // The band of two sd runs from 26.69 to 48.94.
    EXPECT_TRUE(outsideTwoSd(26, b));
    EXPECT_FALSE(outsideTwoSd(27, b));
    EXPECT_FALSE(outsideTwoSd(48, b));
    EXPECT_TRUE(outsideTwoSd(49, b));
}

TEST(Chance, ChiSquareTailMatchesPublishedTablesAndExactValues) {
    struct Case {
        double x;
        double mantissa;
        int exponent;
    };
    // 46.194 and 53.486 are the 5 % and 1 % points of chi-square with 32 degrees of
    // freedom; the rest are exact: e^-y times the sum of y^k / k! for k < 16, y = x / 2.
    const Case cases[] = {
        {46.194, 5.000262461605, -2},
        {53.486, 9.999457321669, -3},
        {32, 4.667448913877, -1},
        {100, 6.357982111017, -9},
        {1000, 1.713997528942, -189},
        {6656, 2.433188009934, -1405},  // six numbers in all 208 draws: below any double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        expectProbability(chiSquareUpperTail(c.x, 32), c.mantissa, c.exponent);
    }
    EXPECT_NEAR(chiSquareUpperTail(46.194, 32).value(), 0.0500, 5e-5);
    EXPECT_NEAR(chiSquareUpperTail(53.486, 32).value(), 0.0100, 5e-6);
    EXPECT_EQ(chiSquareUpperTail(0, 32).log10, 0.0);
}

TEST(Chance, ChiSquareOfCountsCorrectsForSixWithoutReplacement) {
    // 33 draws holding every number six times: all counts equal the expectation.
    NumberCounts even{};
    even.fill(6);
    EXPECT_NEAR(countsChiSquare(even, 33), 0.0, 1e-12);
    // Number 1 up by 11, numbers 2 and 3 down by 6 and 5 (expected 6 each).
    NumberCounts uneven = even;
    uneven[1] = 17;
    uneven[2] = 0;
    uneven[3] = 1;
    EXPECT_NEAR(countsChiSquare(uneven, 33), (121.0 + 36 + 25) / 6 * 32 / 27, 1e-12);
    EXPECT_EQ(countsChiSquare(even, 0), 0.0);
}

TEST(Chance, BinomialTwoSidedIsTwiceTheSmallerExactTail) {
    struct Case {
        int count;
        int draws;
        double mantissa;
        int exponent;
    };
    const Case cases[] = {
        {50, 208, 4.094595322945, -2},
        {20, 208, 8.695280931103, -4},
        {38, 208, 1, 0},              // near the expectation: capped at 1
        {0, 12, 1.799815083090, -1},  // the lower tail alone is (27/33)^12
        {6, 12, 2.442794026993, -2},
        {5, 26, 1, 0},
        {208, 208, 2.021112931843, -154},  // one number in every draw: 2 (6/33)^208
        {3000, 3000, 1.632907233655, -2221},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.draws));
        expectProbability(binomialTwoSided(c.count, c.draws), c.mantissa, c.exponent);
    }
}

TEST(Chance, GapChancesMatchTheExactInclusionExclusionSum) {
    struct Case {
        int gap;
        double anyMantissa;
        int anyExponent;
    };
    // At any moment some number is away 15, 20, 30 draws with chance 0.84, 0.47, 0.078.
    const Case cases[] = {
        {0, 1, 0},
        {1, 1, 0},  // 27 numbers miss every draw
        {10, 9.974462421966, -1},
        {15, 8.397786427015, -1},
        {20, 4.656289368693, -1},
        {30, 7.768187457683, -2},
        {100, 6.360574756841, -8},
        {400, 4.554530894193, -34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        expectProbability(gapChanceOfAnyNumber(c.gap), c.anyMantissa, c.anyExponent);
    }
    expectProbability(gapChanceOfOneNumber(20), 1.807159502138, -2);
    expectProbability(gapChanceOfOneNumber(400), 1.380160877028, -35);
    EXPECT_EQ(gapChanceOfOneNumber(0).log10, 0.0);
    // Far beyond a long double the first term alone is left: 33 (27/33)^gap.
    EXPECT_NEAR(gapChanceOfAnyNumber(60000).log10, std::log10(33.0) + 60000 * std::log10(27.0 / 33),
                1e-6);
}

TEST(Chance, CountsAgainstChanceFindsTheLargestZAndCorrectsItsP) {
    // 12 draws: expected 2.18 each. Number 9 came 8 times, number 30 never.
    NumberCounts counts{};
    counts.fill(2);
    counts[0] = 0;
    counts[9] = 8;
    counts[30] = 0;
    const CountsAgainstChance c = countsAgainstChance(counts, 12);
    EXPECT_EQ(c.draws, 12);
    EXPECT_EQ(c.maxZNumber, 9);
    EXPECT_NEAR(c.maxAbsZ, zScore(8, 12), 1e-12);
    EXPECT_NEAR(c.maxZP.log10, std::log10(33.0) + binomialTwoSided(8, 12).log10, 1e-12);
    EXPECT_EQ(c.outsideBand, 1);  // 0 lies within 2.18 - 2 * 1.34 < 0
    EXPECT_NEAR(c.chiSquare, countsChiSquare(counts, 12), 1e-12);

    // Every count at the expectation: nothing stands out, the corrected p is capped at 1.
    NumberCounts even{};
    even.fill(6);
    const CountsAgainstChance flat = countsAgainstChance(even, 33);
    EXPECT_EQ(flat.maxAbsZ, 0.0);
    EXPECT_EQ(flat.maxZP.log10, 0.0);
    EXPECT_NEAR(flat.chiSquareP.value(), 1.0, 1e-12);
}

// 33 times the exact chance of a count more than 2 sd from the expectation (rational
// arithmetic, each count judged by (33 k - 6 d)^2 > 648 d): the two tails beyond the band,
// with one count or none on a side for the shortest histories.
TEST(Chance, ExpectedOutsideTheBandIsBothTailsBeyondIt) {
    const std::pair<int, double> cases[] = {
        {0, 0},
        {1, 6},  // one draw: a count of 1 lies outside, 0 inside
        {2, 1.090909090909091},
        {11, 1.146578588178466},
        {12, 1.677662569410316},
        {208, 1.582108817139455},
        {231, 1.623850211072805},
        {1040, 1.609116398525281},
    };
    for (const auto& [draws, expected] : cases) {
        SCOPED_TRACE(std::to_string(draws) + " draws");
        EXPECT_NEAR(expectedOutsideTwoSd(draws), expected, 1e-12 * std::max(expected, 1.0));
    }
}

TEST(Chance, SkipSharesAreGeometricAndAddUpToOne) {
    EXPECT_NEAR(expectedSkipShare(0, SkipShare::exactly), 6.0 / 33, 1e-15);
    EXPECT_NEAR(expectedSkipShare(2, SkipShare::exactly), 6.0 / 33 * 27 / 33 * 27 / 33, 1e-15);
    double total = expectedSkipShare(99, SkipShare::orMore);
    for (int g = 0; g < 99; ++g) {
        total += expectedSkipShare(g, SkipShare::exactly);
    }
    EXPECT_NEAR(total, 1.0, 1e-12);
}

TEST(Chance, ProbabilityTextsKeepTheirDigitsWhateverTheirSize) {
    EXPECT_EQ(probabilityText({std::log10(0.0500026)}, 6), "0.0500026");
    EXPECT_EQ(probabilityText({0}, 6), "1.00000");
    EXPECT_EQ(probabilityText({-80}, 6), "1.00000e-80");
    EXPECT_EQ(probabilityText({std::log10(2.4331880) - 1405}, 6), "2.43319e-1405");
    EXPECT_EQ(probabilityText({std::log10(9.9999999) - 1405}, 6), "1.00000e-1404");
    EXPECT_EQ(probabilityText({std::log10(0.322)}, 3), "0.322");
    EXPECT_EQ(significantText(37.8181818, 6), "37.8182");
    EXPECT_EQ(significantText(0, 6), "0.00000");
}

}  // namespace
}  // namespace duzor
