#pragma once
// The odds of a ticket of k numbers (6 to 20) in one fair draw, made once for every k: the
// chance that m of its numbers are drawn (hypergeometric: 6 drawn of 33 against k), how
// many of its lines then have j matching, C(m, j) · C(k − m, 6 − j), all at once, and so
// the law of its count of j-matches in one draw, with that law's cumulants. The check
// counts with the table; what chance alone gives is worked from the laws. Bit n of a mask
// stands for number n, for the draws and the tickets alike.

#include <array>
#include <cstdint>
#include <span>

#include "history/draw_history.h"
#include "player/count_spread.h"
#include "player/ticket_register.h"

namespace duzor {

inline constexpr int lowestPrizeClass = 3;  // 3, 4, 5 and 6 matching numbers win
inline constexpr int prizeClassCount = numbersPerDraw - lowestPrizeClass + 1;

using MatchCounts = std::array<long long, numbersPerDraw + 1>;  // by matching numbers 0..6

/// The numbers as a mask.
std::uint64_t numbersMask(std::span<const int> numbers);
std::uint64_t drawMask(const Draw& draw);

// A ticket of k numbers in one draw.
struct TicketOdds {
    int numberCount = 0;                                     // k
    long long lines = 0;                                     // C(k, 6)
    std::array<double, numbersPerDraw + 1> matchedOdds{};    // m of its numbers drawn
    std::array<MatchCounts, numbersPerDraw + 1> linesOfm{};  // [m][j]: lines with j matching
    std::array<CountLaw, numbersPerDraw + 1> classLaw;       // [j]: its j-matches in a draw
    std::array<Cumulants, numbersPerDraw + 1> classCumulants;
    std::array<double, numbersPerDraw + 1> noneOdds{};      // [j]: no line with j matching
    std::array<long long, numbersPerDraw + 1> mostLines{};  // [j]: the most j-matches in a draw
};

/// The odds of a ticket of `numberCount` numbers, fewestTicketNumbers..mostTicketNumbers.
const TicketOdds& ticketOdds(int numberCount);

}  // namespace duzor
