// What chance alone gives for a count summed over independent draws.
#include "player/count_spread.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numeric>
#include <optional>

namespace duzor {
namespace {

constexpr double rangeTail = 0.025;  // at most this below the range and above it
// The range's ends are taken this much inside the tails, so that the rounding of a sum of
// many probabilities never puts more than 2.5 % outside.
constexpr double roundingGuard = 1e-12;
// Cantelli: a count is mean + 10 σ or more with probability at most 1/101 < 2.5 %.
constexpr double sigmasAbove = 10;

double nonZeroOdds(std::span<const CountPoint> law) {
    double odds = 0;
    for (const CountPoint& point : law) {
        if (point.value != 0) {
            odds += point.probability;
        }
    }
    return odds;
}

// A part's count in one draw as `step`s, without its value 0: the values and their odds
// given that the count is not 0.
struct Lumps {
    std::vector<long long> steps;
    std::vector<double> odds;
};

Lumps lumpsOf(std::span<const CountPoint> law, double nonZero, long long step) {
    Lumps lumps;
    for (const CountPoint& point : law) {
        if (point.value != 0 && point.probability > 0) {
            lumps.steps.push_back(point.value / step);
            lumps.odds.push_back(point.probability / nonZero);
        }
    }
    return lumps;
}

// How many draws of a part are not 0 is binomial; past this many the rest of its
// distribution is below e^-50 (Bernstein's bound), and past `last / smallest lump` the
// sum is above `last`.
long long lastLumpCount(long long draws, double nonZero, long long last, long long smallest) {
    const double mean = static_cast<double>(draws) * nonZero;
    const double spread = std::sqrt(mean * (1 - nonZero));
    const auto far = static_cast<long long>(std::ceil(mean + 10 * spread + 40));
    return std::min({draws, last / smallest, far});
}

// The convolution work of a part, counted before doing it.
double partWork(const CountOverDraws& part, long long step, long long last) {
    const double nonZero = nonZeroOdds(part.law);
    if (part.draws == 0 || nonZero <= 0) {
        return 0;
    }
    const Lumps lumps = lumpsOf(part.law, nonZero, step);
    const long long z = lastLumpCount(part.draws, nonZero, last, lumps.steps.front());
    if (lumps.steps.size() == 1) {
        return static_cast<double>(z);
    }
    const double width = std::min(static_cast<double>(z) * static_cast<double>(lumps.steps.back()),
                                  static_cast<double>(last)) +
                         1;
    return static_cast<double>(z) * width * static_cast<double>(lumps.steps.size());
}

// The distribution of a part's sum on 0..last steps, exact there: every count is 0 or
// more, so a sum of `last` or less takes nothing from above it. The sum of z lumps is
// the z-fold convolution of the lumps' law, weighted by the binomial chance of z.
std::vector<double> partDistribution(const CountOverDraws& part, long long step, long long last) {
    std::vector<double> sum(static_cast<std::size_t>(last + 1), 0.0);
    const double nonZero = nonZeroOdds(part.law);
    if (part.draws == 0 || nonZero <= 0) {
        sum[0] = 1;
        return sum;
    }
    const Lumps lumps = lumpsOf(part.law, nonZero, step);
    const boost::math::binomial_distribution<double> lumpCount(static_cast<double>(part.draws),
                                                               std::min(nonZero, 1.0));
    const long long zLast = lastLumpCount(part.draws, nonZero, last, lumps.steps.front());
    sum[0] = boost::math::pdf(lumpCount, 0.0);
    if (lumps.steps.size() == 1) {
        for (long long z = 1; z <= zLast; ++z) {
            sum[static_cast<std::size_t>(z * lumps.steps.front())] +=
                boost::math::pdf(lumpCount, static_cast<double>(z));
        }
        return sum;
    }
    // `fold` is the z-fold convolution on low..high.
    std::vector<double> fold(sum.size(), 0.0);
    std::vector<double> next(sum.size(), 0.0);
    fold[0] = 1;
    long long low = 0;
    long long high = 0;
    for (long long z = 1; z <= zLast; ++z) {
        const long long nextLow = low + lumps.steps.front();
        const long long nextHigh = std::min(high + lumps.steps.back(), last);
        std::fill(next.begin() + nextLow, next.begin() + nextHigh + 1, 0.0);
        for (long long s = low; s <= high; ++s) {
            const double here = fold[static_cast<std::size_t>(s)];
            if (here == 0) {
                continue;
            }
            for (std::size_t i = 0; i < lumps.steps.size() && s + lumps.steps[i] <= last; ++i) {
                next[static_cast<std::size_t>(s + lumps.steps[i])] += here * lumps.odds[i];
            }
        }
        fold.swap(next);
        low = nextLow;
        high = nextHigh;
        const double chance = boost::math::pdf(lumpCount, static_cast<double>(z));
        for (long long s = low; s <= high; ++s) {
            sum[static_cast<std::size_t>(s)] += chance * fold[static_cast<std::size_t>(s)];
        }
    }
    return sum;
}

std::vector<double> convolvedUpTo(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> sum(a.size(), 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == 0) {
            continue;
        }
        for (std::size_t j = 0; i + j < sum.size(); ++j) {
            sum[i + j] += a[i] * b[j];
        }
    }
    return sum;
}

std::optional<CountRange> exactRange(std::span<const CountOverDraws> parts, const Cumulants& sum,
                                     double exactWork) {
    long long step = 0;
    long long largest = 0;
    for (const CountOverDraws& part : parts) {
        for (const CountPoint& point : part.law) {
            if (part.draws > 0 && point.value > 0 && point.probability > 0) {
                step = std::gcd(step, point.value);
                largest = std::max(largest, point.value);
            }
        }
    }
    if (step == 0) {
        return CountRange{0, 0, true};
    }
    const double cap =
        (sum.mean + sigmasAbove * std::sqrt(sum.variance)) / static_cast<double>(step);
    if (cap > 5e7) {
        return std::nullopt;
    }
    const auto last = static_cast<long long>(cap);
    double work = 0;
    int busy = 0;
    for (const CountOverDraws& part : parts) {
        work += partWork(part, step, last);
        if (part.draws > 0 && nonZeroOdds(part.law) > 0 && ++busy > 1) {
            const double width = std::min(static_cast<double>(part.draws * largest / step),
                                          static_cast<double>(last)) +
                                 1;
            work += static_cast<double>(last + 1) * width;
        }
    }
    if (work > exactWork) {
        return std::nullopt;
    }
    std::vector<double> distribution(static_cast<std::size_t>(last + 1), 0.0);
    distribution[0] = 1;
    for (const CountOverDraws& part : parts) {
        if (part.draws > 0 && nonZeroOdds(part.law) > 0) {
            distribution = convolvedUpTo(distribution, partDistribution(part, step, last));
        }
    }
    double below = 0;
    std::optional<long long> low;
    for (long long s = 0; s <= last; ++s) {
        below += distribution[static_cast<std::size_t>(s)];
        if (!low && below > rangeTail - roundingGuard) {
            low = s;
        }
        if (low && below >= 1 - rangeTail + roundingGuard) {
            return CountRange{*low * step, s * step, true};
        }
    }
    return std::nullopt;
}

}  // namespace

Cumulants cumulantsOf(std::span<const CountPoint> law) {
    Cumulants c;
    for (const CountPoint& point : law) {
        c.mean += point.probability * static_cast<double>(point.value);
    }
    double second = 0;
    double third = 0;
    double fourth = 0;
    for (const CountPoint& point : law) {
        const double d = static_cast<double>(point.value) - c.mean;
        second += point.probability * d * d;
        third += point.probability * d * d * d;
        fourth += point.probability * d * d * d * d;
    }
    c.variance = second;
    c.third = third;
    c.fourth = fourth - 3 * second * second;
    return c;
}

Cumulants cumulantsOfSum(std::span<const CountOverDraws> parts) {
    Cumulants sum;
    for (const CountOverDraws& part : parts) {
        const Cumulants c = cumulantsOf(part.law);
        const auto n = static_cast<double>(part.draws);
        sum.mean += n * c.mean;
        sum.variance += n * c.variance;
        sum.third += n * c.third;
        sum.fourth += n * c.fourth;
    }
    return sum;
}

double chanceOfAtLeastOne(std::span<const CountOverDraws> parts) {
    double logNone = 0;
    for (const CountOverDraws& part : parts) {
        const double nonZero = nonZeroOdds(part.law);
        if (part.draws == 0 || nonZero <= 0) {
            continue;
        }
        if (nonZero >= 1) {
            return 1;
        }
        logNone += static_cast<double>(part.draws) * std::log1p(-nonZero);
    }
    return logNone == 0 ? 0.0 : -std::expm1(logNone);
}

CountRange normalRange(const Cumulants& sum) {
    if (sum.variance <= 0) {
        const auto value = std::max(0LL, std::llround(sum.mean));
        return {value, value, false};
    }
    const double z =
        boost::math::quantile(boost::math::normal_distribution<double>(), 1 - rangeTail);
    double lowZ = -z;
    double highZ = z;
    if (sum.third != 0 || sum.fourth != 0) {
        const double skew = sum.third / std::pow(sum.variance, 1.5);
        const double kurtosis = sum.fourth / (sum.variance * sum.variance);
        const auto corrected = [skew, kurtosis](double x) {
            return x + (x * x - 1) * skew / 6 + (x * x * x - 3 * x) * kurtosis / 24 -
                   (2 * x * x * x - 5 * x) * skew * skew / 36;
        };
        const double cfLow = corrected(-z);
        const double cfHigh = corrected(z);
        if (std::isfinite(cfLow) && std::isfinite(cfHigh) && cfLow < cfHigh) {
            lowZ = std::min(lowZ, cfLow);
            highZ = std::max(highZ, cfHigh);
        }
    }
    const double sd = std::sqrt(sum.variance);
    const auto low = std::max(0LL, static_cast<long long>(std::floor(sum.mean + lowZ * sd)));
    const auto high = std::max(low, static_cast<long long>(std::ceil(sum.mean + highZ * sd)));
    return {low, high, false};
}

CountRange centralRange(std::span<const CountOverDraws> parts, double exactWork) {
    const Cumulants sum = cumulantsOfSum(parts);
    if (sum.variance <= 0) {
        const auto value = std::max(0LL, std::llround(sum.mean));
        return {value, value, true};
    }
    if (const std::optional<CountRange> exact = exactRange(parts, sum, exactWork)) {
        return *exact;
    }
    return normalRange(sum);
}

}  // namespace duzor
