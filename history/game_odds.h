#pragma once
// The odds of the game, computed rather than typed: the number of ways to choose k of n,
// and the chance that one line of six has exactly k of the six numbers drawn. The chance
// figures of the statistics screens and the check of the player's tickets both use them.

namespace duzor {

/// C(n, k), exact; 0 when k is outside 0..n.
long long binomial(int n, int k);

/// The probability that one line has exactly `k` (0..6) of the six numbers drawn:
/// C(6, k) · C(27, 6 − k) / C(33, 6).
double lineOdds(int k);

}  // namespace duzor
