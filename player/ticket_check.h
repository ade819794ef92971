#pragma once
// The check of a ticket against the draws: the draws of its span that the history holds,
// how many of its line-draws matched 0 to 6 of the numbers drawn, the draws where 3 or
// more of its numbers came up, and beside that what chance alone gives for as many
// line-draws, from the exact odds of a line.

#include <array>
#include <span>
#include <vector>

#include "history/draw_history.h"
#include "history/game_odds.h"
#include "player/ticket_register.h"

namespace duzor {

inline constexpr int lowestPrizeClass = 3;  // 3, 4, 5 and 6 matching numbers win

/// A run of consecutive draws: draws[i] is draw index firstIndex + i.
struct DrawRun {
    int firstIndex = 0;
    std::span<const Draw> draws;
};

/// The whole history as a run from draw 0.
DrawRun drawRunOf(const DrawHistory& history);

using MatchCounts = std::array<long long, numbersPerDraw + 1>;  // by matching numbers 0..6

// A draw in which 3 or more of the ticket's numbers came up.
struct TicketHit {
    int drawIndex = 0;
    std::vector<int> matched;  // the ticket's numbers drawn, ascending
    MatchCounts lines{};       // the ticket's lines by matching numbers in this draw
};

struct TicketCheck {
    long long lines = 0;          // C(k, 6) for one ticket; summed over tickets
    int draws = 0;                // the draws of the span(s) the history holds
    long long lineDraws = 0;      // lines × draws, summed over tickets
    MatchCounts matches{};        // line-draws with exactly j matching numbers
    std::vector<TicketHit> hits;  // oldest first
};

/// `ticket` against the draws of `run` that lie in its span (first draw to last draw, or
/// on to the end of the run while it is still played).
TicketCheck checkTicket(const Ticket& ticket, const DrawRun& run);

/// The checks of several tickets taken together: counts summed, hits one after another.
TicketCheck combinedCheck(std::span<const TicketCheck> checks);

// What chance alone gives for one class over some line-draws: the expected count and
// the range of two standard deviations either side (never below 0).
struct ChanceRange {
    double expected = 0;
    double low = 0;
    double high = 0;
};

/// For `lineDraws` random lines, each one draw: the count with exactly `k` matching
/// numbers is binomial, n·p with σ = √(n·p·(1 − p)), p = lineOdds(k).
ChanceRange chanceOfClass(long long lineDraws, int k);

}  // namespace duzor
