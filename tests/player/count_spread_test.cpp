// The spread of a count summed over independent draws, on small laws whose whole
// distribution a test can list: a binomial count against Boost's own, lumpy laws and two
// parts against every outcome counted, the normal curve and its widening by the skew, and
// the chance of at least one.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <map>

#include "history/game_odds.h"
#include "player/count_spread.h"

namespace duzor {
namespace {

// The central range of an exact distribution: at most 2.5 % below and above.
CountRange rangeOfDistribution(const std::map<long long, double>& distribution) {
    double below = 0;
    CountRange range{-1, -1, true};
    for (const auto& [value, probability] : distribution) {
        below += probability;
        if (range.low < 0 && below > 0.025) {
            range.low = value;
        }
        if (range.high < 0 && below >= 0.975) {
            range.high = value;
        }
    }
    return range;
}

// Every outcome of the parts' draws, one draw at a time.
std::map<long long, double> distributionByHand(const std::vector<CountOverDraws>& parts) {
    std::map<long long, double> sum{{0, 1.0}};
    for (const CountOverDraws& part : parts) {
        for (long long d = 0; d < part.draws; ++d) {
            std::map<long long, double> next;
            for (const auto& [value, probability] : sum) {
                for (const CountPoint& point : part.law) {
                    next[value + point.value] += probability * point.probability;
                }
            }
            sum = std::move(next);
        }
    }
    return sum;
}

TEST(CountSpread, ABinomialCountHasBoostsExactRange) {
    struct Case {
        long long draws;
        double p;
    };
    for (const Case& c : {Case{531, lineOdds(3)}, Case{10'948, lineOdds(4)}, Case{20, 0.3},
                          Case{531, lineOdds(5)}}) {
        const CountLaw law{{0, 1 - c.p}, {1, c.p}};
        const CountOverDraws part{law, c.draws};
        const boost::math::binomial_distribution<double> binomial(static_cast<double>(c.draws),
                                                                  c.p);
        std::map<long long, double> distribution;
        for (long long s = 0; s <= c.draws; ++s) {
            distribution[s] = boost::math::pdf(binomial, static_cast<double>(s));
        }
        EXPECT_EQ(centralRange(std::span(&part, 1)), rangeOfDistribution(distribution))
            << c.draws << " draws, p " << c.p;
    }
}

TEST(CountSpread, LumpyLawsAndSeveralPartsHaveTheRangeOfEveryOutcome) {
    // The threes of a system of 8: 10 lines with 3 or 5 of its numbers drawn, 16 with 4.
    const CountLaw threesOfEight{{0, 0.8637}, {10, 0.1173}, {16, 0.0190}};
    const CountLaw rare{{0, 0.97}, {7, 0.025}, {36, 0.005}};
    const CountLaw plain{{0, 0.9}, {1, 0.1}};
    for (const std::vector<CountOverDraws>& parts : {
             std::vector<CountOverDraws>{{threesOfEight, 12}},
             std::vector<CountOverDraws>{{rare, 40}},
             std::vector<CountOverDraws>{{rare, 9}, {plain, 14}, {threesOfEight, 3}},
         }) {
        const CountRange range = centralRange(parts);
        EXPECT_TRUE(range.exact);
        EXPECT_EQ(range, rangeOfDistribution(distributionByHand(parts)));
        const Cumulants c = cumulantsOfSum(parts);
        double mean = 0;
        for (const auto& [value, probability] : distributionByHand(parts)) {
            mean += static_cast<double>(value) * probability;
        }
        EXPECT_NEAR(c.mean, mean, 1e-9);
    }
}

TEST(CountSpread, TheNormalCurveWhereTheExactSumWouldTakeTooLong) {
    const CountLaw plain{{0, 0.75}, {1, 0.25}};
    const CountOverDraws part{plain, 1600};  // mean 400, σ = √300 = 17.32
    const CountRange normal = centralRange(std::span(&part, 1), 0);
    EXPECT_FALSE(normal.exact);
    // 400 ± 1.96 σ = 366.05 to 433.95, a little wider for the skew, rounded outwards.
    EXPECT_LE(normal.low, 366);
    EXPECT_GE(normal.high, 434);
    EXPECT_LE(normal.high - normal.low, 70);
    EXPECT_EQ(normalRange({400, 300, 0, 0}), (CountRange{366, 434, false}));
    // A right skew widens the upper end, never narrows the lower.
    const CountRange skewed = normalRange({400, 300, 3000, 0});
    EXPECT_EQ(skewed.low, 366);
    EXPECT_GT(skewed.high, 434);
    EXPECT_EQ(normalRange({0.4, 1, 0, 0}).low, 0);
    EXPECT_EQ(normalRange({3, 0, 0, 0}), (CountRange{3, 3, false}));
}

TEST(CountSpread, TheChanceOfAtLeastOne) {
    const CountLaw sixes{{0, 1 - 1 / 1'107'568.0}, {1, 1 / 1'107'568.0}};
    const CountLaw rare{{0, 0.97}, {7, 0.025}, {36, 0.005}};
    const std::vector<CountOverDraws> parts{{sixes, 531}, {rare, 2}};
    EXPECT_NEAR(chanceOfAtLeastOne(parts), 1 - std::pow(1 - 1 / 1'107'568.0, 531) * 0.97 * 0.97,
                1e-13);
    // 531 draws of one line: 1 in 2,086.
    EXPECT_NEAR(1 / chanceOfAtLeastOne(std::span(parts.data(), 1)), 2086.3, 0.1);
    EXPECT_EQ(chanceOfAtLeastOne({}), 0);
}

}  // namespace
}  // namespace duzor
