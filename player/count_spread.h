#pragma once
// What chance alone gives for a count summed over independent draws, from the count's
// law in one draw: the sum's cumulants (each draw's added), the chance that it is 1 or
// more, and the central range of whole counts that holds at least 95 % of it. The range
// comes from the sum's exact distribution wherever that takes little work (its law in
// one draw convolved over the draws: a count that is mostly 0 takes few distinct values,
// so its tails are exact where the count is small); where the count is large, from the
// normal curve with the sum's exact mean and variance, widened where its exact skewness
// and kurtosis ask for it (Cornish-Fisher). Pure functions.

#include <span>
#include <vector>

namespace duzor {

// A value of a count in one draw (0 or more) and its probability.
struct CountPoint {
    long long value = 0;
    double probability = 0;
};
// A count's law in one draw: its values distinct and ascending, the probabilities adding
// up to 1.
using CountLaw = std::vector<CountPoint>;

// A count of the same law in each of `draws` independent draws.
struct CountOverDraws {
    std::span<const CountPoint> law;
    long long draws = 0;
};

// The first four cumulants: mean, variance, and the third and fourth (skewness and excess
// kurtosis times the variance to the power 3/2 and 2).
struct Cumulants {
    double mean = 0;
    double variance = 0;
    double third = 0;
    double fourth = 0;
};

Cumulants cumulantsOf(std::span<const CountPoint> law);

/// The cumulants of the sum of `parts`: each part's times its draws, added.
Cumulants cumulantsOfSum(std::span<const CountOverDraws> parts);

/// The chance that the sum of `parts` is 1 or more.
double chanceOfAtLeastOne(std::span<const CountOverDraws> parts);

// The whole counts low..high that hold at least 95 % of a count's distribution, at most
// 2.5 % of it below low and at most 2.5 % above high.
struct CountRange {
    long long low = 0;
    long long high = 0;
    bool exact = true;  // from the exact distribution; false: from the normal curve
    friend bool operator==(const CountRange&, const CountRange&) = default;
};

/// The central range of the sum of `parts`: exact where that takes at most about
/// `exactWork` steps of convolution, else normalRange of the sum's cumulants.
CountRange centralRange(std::span<const CountOverDraws> parts, double exactWork = 2e7);

/// The central range from cumulants alone: the normal curve's 95 % (mean ± 1.96 σ), and
/// where the third and fourth cumulants are not 0, the wider of that and its
/// Cornish-Fisher correction; rounded outwards to whole counts, never below 0.
CountRange normalRange(const Cumulants& sum);

}  // namespace duzor
