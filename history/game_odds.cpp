// The odds of the game: binomial coefficients and the chance of each match class.
#include "history/game_odds.h"

#include "history/draw_history.h"

namespace duzor {

long long binomial(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    long long value = 1;
    for (int i = 1; i <= k; ++i) {
        value = value * (n - k + i) / i;  // exact: a product of i consecutive numbers / i!
    }
    return value;
}

double lineOdds(int k) {
    const int missed = highestNumber - numbersPerDraw;
    return static_cast<double>(binomial(numbersPerDraw, k) * binomial(missed, numbersPerDraw - k)) /
           static_cast<double>(binomial(highestNumber, numbersPerDraw));
}

}  // namespace duzor
