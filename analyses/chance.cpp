// What chance alone gives: expectations, tails and gap chances of a fair game.
#include "analyses/chance.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

#include "history/game_odds.h"

namespace duzor {
namespace {

constexpr int poolSize = highestNumber;  // 33
constexpr double missShare = 27.0 / 33.0;
// Below this a Boost value is near the end of the double range and the logarithm is
// computed from exact terms instead.
constexpr double smallestTrusted = 1e-290;
constexpr double ln10 = 2.302585092994045684;

// Underflow gives 0 rather than an exception; the callers then turn to logarithms.
using Policy = boost::math::policies::policy<
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>>;

Probability fromValue(double value) {
    return {std::log10(std::clamp(value, DBL_TRUE_MIN, 1.0))};
}

// log of C(n, k) p^k q^(n-k).
double logBinomialTerm(int n, int k, double p) {
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
           k * std::log(p) + (n - k) * std::log1p(-p);
}

// log of the sum of the terms from..to, summed around the largest so that none underflows.
double logBinomialSum(int n, int from, int to, double p) {
    double largest = -INFINITY;
    for (int k = from; k <= to; ++k) {
        largest = std::max(largest, logBinomialTerm(n, k, p));
    }
    double sum = 0;
    for (int k = from; k <= to; ++k) {
        sum += std::exp(logBinomialTerm(n, k, p) - largest);
    }
    return largest + std::log(sum);
}

// log10 of P(X <= count) (lower) or P(X >= count) for X binomial(draws, 6/33).
double logTail(int count, int draws, bool lower) {
    const boost::math::binomial_distribution<double, Policy> binomial(draws, numberShare);
    double value = 1;
    if (lower) {
        value = boost::math::cdf(binomial, count);
    } else if (count > 0) {
        value = boost::math::cdf(boost::math::complement(binomial, count - 1));
    }
    if (value >= smallestTrusted) {
        return std::log10(std::min(value, 1.0));
    }
    const double logSum = lower ? logBinomialSum(draws, 0, count, numberShare)
                                : logBinomialSum(draws, count, draws, numberShare);
    return std::min(0.0, logSum / ln10);
}

// log Q(a, y), the regularized upper incomplete gamma, for y far beyond a (where the
// value underflows): y^(a-1) e^-y / Gamma(a) times its asymptotic series, which ends
// after a terms for a whole a.
double logUpperGammaFarOut(double a, double y) {
    double term = 1;
    double sum = 1;
    for (int k = 1; k < 200; ++k) {
        term *= (a - k) / y;
        sum += term;
        if (std::fabs(term) < 1e-17 * sum) {
            break;
        }
    }
    return (a - 1) * std::log(y) - y - std::lgamma(a) + std::log(sum);
}

}  // namespace

double Probability::value() const {
    return std::pow(10.0, log10);
}

CountBaseline countBaseline(int draws) {
    const double n = std::max(draws, 0);
    return {n * numberShare, std::sqrt(n * numberShare * missShare)};
}

double zScore(int count, int draws) {
    const CountBaseline b = countBaseline(draws);
    return b.sd > 0 ? (count - b.expected) / b.sd : 0.0;
}

Probability binomialTwoSided(int count, int draws) {
    if (draws <= 0 || count < 0 || count > draws) {
        return {count == 0 ? 0.0 : -INFINITY};
    }
    const double smaller = std::min(logTail(count, draws, true), logTail(count, draws, false));
    return {std::min(0.0, smaller + std::log10(2.0))};
}

Probability chiSquareUpperTail(double x, int df) {
    if (x <= 0) {
        return {0};
    }
    const boost::math::chi_squared_distribution<double, Policy> chi(df);
    const double value = boost::math::cdf(boost::math::complement(chi, x));
    if (value >= smallestTrusted) {
        return fromValue(value);
    }
    return {logUpperGammaFarOut(df / 2.0, x / 2.0) / ln10};
}

double countsChiSquare(const NumberCounts& counts, int draws) {
    const double expected = countBaseline(draws).expected;
    if (expected <= 0) {
        return 0;
    }
    double sum = 0;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const double d = counts[static_cast<std::size_t>(n)] - expected;
        sum += d * d / expected;
    }
    return sum * 32.0 / 27.0;
}

Probability gapChanceOfOneNumber(int gap) {
    return {std::max(gap, 0) * std::log10(missShare)};
}

Probability gapChanceOfAnyNumber(int gap) {
    if (gap <= 0) {
        return {0};
    }
    // Inclusion and exclusion over the sets of j numbers all away: each term exact to a
    // long double, the alternating sum loses no more than a few of its digits near 1.
    const long double lines = static_cast<long double>(binomial(poolSize, numbersPerDraw));
    long double sum = 0;
    for (int j = 1; j <= poolSize - numbersPerDraw; ++j) {
        const long double share =
            static_cast<long double>(binomial(poolSize - j, numbersPerDraw)) / lines;
        const long double term =
            static_cast<long double>(binomial(poolSize, j)) * std::pow(share, gap);
        sum += (j % 2 == 1) ? term : -term;
    }
    if (sum > 0 && std::isnormal(sum)) {
        return {std::min(0.0, static_cast<double>(std::log10(sum)))};
    }
    // Beyond long double the first term is the whole sum: 33 (27/33)^gap.
    return {std::log10(33.0) + gap * std::log10(missShare)};
}

NumberGaps currentGaps(std::span<const Draw> drawArchive) {
    NumberGaps gaps{};
    const int count = static_cast<int>(drawArchive.size());
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        int gap = 0;
        while (gap < count && !drawArchive[static_cast<std::size_t>(count - 1 - gap)].contains(n)) {
            ++gap;
        }
        gaps[static_cast<std::size_t>(n)] = gap;
    }
    return gaps;
}

LongestGap longestGap(const NumberGaps& gaps) {
    LongestGap longest;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        if (gaps[static_cast<std::size_t>(n)] > longest.gap) {
            longest = {n, gaps[static_cast<std::size_t>(n)]};
        }
    }
    return longest;
}

int periodDraws(TimePeriod period, int drawCount) {
    return std::min(periodLength[static_cast<std::size_t>(std::clamp(period, 1, periodCount))],
                    std::max(drawCount, 0));
}

bool outsideTwoSd(int count, const CountBaseline& baseline) {
    return std::fabs(count - baseline.expected) > 2 * baseline.sd;
}

namespace {

// The band's last count of `draws` going from the whole number `guess` by `step` (-1 for
// its lowest, +1 for its highest), found with the test that marks a number's count. The
// guess lies in the band but for rounding (its sd is over 0.38 from one draw on), a step
// off at most.
int bandEdge(double guess, int step, int draws, const CountBaseline& baseline) {
    int edge = std::clamp(static_cast<int>(guess), 0, draws);
    while (edge + step >= 0 && edge + step <= draws && !outsideTwoSd(edge + step, baseline)) {
        edge += step;
    }
    while (outsideTwoSd(edge, baseline)) {
        edge -= step;
    }
    return edge;
}

}  // namespace

double expectedOutsideTwoSd(int draws) {
    if (draws <= 0) {
        return 0;
    }
    const CountBaseline baseline = countBaseline(draws);
    const int lowest =
        bandEdge(std::ceil(baseline.expected - 2 * baseline.sd), -1, draws, baseline);
    const int highest =
        bandEdge(std::floor(baseline.expected + 2 * baseline.sd), +1, draws, baseline);
    // Outside the band: the two tails beyond it.
    const boost::math::binomial_distribution<double, Policy> binomial(draws, numberShare);
    double outside = 0;
    if (lowest > 0) {
        outside += boost::math::cdf(binomial, lowest - 1);
    }
    if (highest < draws) {
        outside += boost::math::cdf(boost::math::complement(binomial, highest));
    }
    return highestNumber * outside;
}

CountsAgainstChance countsAgainstChance(const NumberCounts& counts, int draws) {
    CountsAgainstChance c;
    c.draws = draws;
    c.baseline = countBaseline(draws);
    c.chiSquare = countsChiSquare(counts, draws);
    c.chiSquareP = chiSquareUpperTail(c.chiSquare, chanceDegreesOfFreedom);
    c.maxZNumber = lowestNumber;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const int count = counts[static_cast<std::size_t>(n)];
        const double z = std::fabs(zScore(count, draws));
        if (z > c.maxAbsZ) {
            c.maxAbsZ = z;
            c.maxZNumber = n;
        }
        if (outsideTwoSd(count, c.baseline)) {
            ++c.outsideBand;
        }
    }
    const Probability one = binomialTwoSided(counts[static_cast<std::size_t>(c.maxZNumber)], draws);
    c.maxZP = {std::min(0.0, one.log10 + std::log10(33.0))};
    return c;
}

double expectedSkipShare(int skip, SkipShare kind) {
    const double away = std::pow(missShare, std::max(skip, 0));
    return kind == SkipShare::orMore ? away : away * numberShare;
}

std::string joinedText(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

std::string significantText(double value, int digits) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%#.*g", digits, value);
    return text.data();
}

std::string probabilityText(Probability p, int digits) {
    if (std::isinf(p.log10) && p.log10 < 0) {
        return "0";
    }
    if (p.log10 > -300) {
        return significantText(p.value(), digits);
    }
    // Beyond the double range: the mantissa and exponent from the logarithm.
    double exponent = std::floor(p.log10);
    double mantissa = std::pow(10.0, p.log10 - exponent);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%#.*f", digits - 1, mantissa);
    if (text[0] == '1' && text[1] == '0') {  // rounded up to 10.0
        exponent += 1;
        mantissa /= 10;
        std::snprintf(text.data(), text.size(), "%#.*f", digits - 1, mantissa);
    }
    return std::string(text.data()) + "e" + std::to_string(static_cast<long long>(exponent));
}

}  // namespace duzor
