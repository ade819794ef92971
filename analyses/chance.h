#pragma once
// What chance alone gives: the figures a fair game would produce beside the counts, gaps
// and ratings of the screens. Draws are independent; every number is in each draw with
// probability 6/33 whatever it did before. Pure functions of counts and draw numbers, the
// distributions from Boost.Math; a probability is kept as its base-10 logarithm, so that
// one far below the smallest double (a rigged history) still has its digits.

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "analyses/number_bar_chart.h"

namespace duzor {

/// The chance of a given number in one draw, 6/33.
inline constexpr double numberShare = 6.0 / 33.0;
/// The degrees of freedom of the test of the 33 counts together.
inline constexpr int chanceDegreesOfFreedom = 32;

// A probability held as log10 of its value: 0 is certainty, -80 is 1e-80.
struct Probability {
    double log10 = 0;
    /// The value; 0 only where it lies below the smallest double.
    double value() const;
};

/// The expectation and standard deviation of one number's count over `draws` draws:
/// draws * 6/33 and sqrt(draws * 6/33 * 27/33).
struct CountBaseline {
    double expected = 0;
    double sd = 0;
};
CountBaseline countBaseline(int draws);

/// (count - expected) / sd over `draws` draws; 0 when there are no draws.
double zScore(int count, int draws);

/// The exact two-sided binomial p of `count` in `draws` draws at 6/33: twice the smaller
/// tail (each tail including `count`), at most 1.
Probability binomialTwoSided(int count, int draws);

/// The upper tail of chi-square with `df` degrees of freedom at `x`.
Probability chiSquareUpperTail(double x, int df);

/// X^2 = (32/27) * sum over 1..33 of (count - expected)^2 / expected for `draws` draws:
/// chi-square with 32 degrees of freedom when the draws are fair (the factor corrects for
/// six numbers drawn without replacement). 0 when there are no draws.
double countsChiSquare(const NumberCounts& counts, int draws);

/// The chance that one given number is away `gap` draws in a row: (27/33)^gap.
Probability gapChanceOfOneNumber(int gap);

/// The chance that at least one of the 33 numbers is away `gap` draws in a row:
/// sum over j = 1..27 of (-1)^(j+1) C(33, j) (C(33 - j, 6) / C(33, 6))^gap; 1 for a gap of 0.
Probability gapChanceOfAnyNumber(int gap);

// The 33 counts of a period set against chance.
struct CountsAgainstChance {
    int draws = 0;
    CountBaseline baseline;
    double chiSquare = 0;
    Probability chiSquareP;
    int maxZNumber = 0;  // the number of the largest |z| (the lowest such number)
    double maxAbsZ = 0;
    Probability maxZP;    // its two-sided p times 33, at most 1
    int outsideBand = 0;  // numbers more than 2 sd from the expectation
};
CountsAgainstChance countsAgainstChance(const NumberCounts& counts, int draws);

// Counter n (1..33) holds the draws since number n last came.
using NumberGaps = std::array<int, highestNumber + 1>;

/// Each number's current gap over `drawArchive`: 0 when it is in the last draw, the number
/// of draws when it never came.
NumberGaps currentGaps(std::span<const Draw> drawArchive);

/// The longest current gap and the lowest number that has it.
struct LongestGap {
    int number = lowestNumber;
    int gap = 0;
};
LongestGap longestGap(const NumberGaps& gaps);

/// The draws a period (1..5) counts in a history of `drawCount` draws: its length, or
/// fewer while the history is shorter.
int periodDraws(TimePeriod period, int drawCount);

/// How many of the 33 numbers fair draws put outside two standard deviations on average
/// over `draws` draws: 33 times the exact binomial chance of such a count.
double expectedOutsideTwoSd(int draws);

/// True when `count` lies more than two standard deviations from the expectation.
bool outsideTwoSd(int count, const CountBaseline& baseline);

/// The expected share of the skips of exactly `skip` draws (6/33) * (27/33)^skip, or for
/// the last cell (`orMore`) of `skip` draws or more, (27/33)^skip.
enum class SkipShare { exactly, orMore };
double expectedSkipShare(int skip, SkipShare kind);

/// `p` with `digits` significant digits: "0.0500012", "1.00000e-80"; never "0" for a
/// probability above zero, however small.
std::string probabilityText(Probability p, int digits);

/// The parts one after another. Built by appending: GCC 12 at -O3 raises a false
/// -Wrestrict alarm on a literal put in front of a temporary string.
std::string joinedText(std::initializer_list<std::string_view> parts);

/// `value` with `digits` significant digits (%.*g).
std::string significantText(double value, int digits);

}  // namespace duzor
