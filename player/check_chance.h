#pragma once
// What chance alone gives beside a check, for each class of 3 to 6 matching numbers: the
// expected count of line-draws, its exact variance, the chance of at least one over the
// draws checked and, on request, the central range that holds at least 95 % of what fair
// draws give (player/count_spread.h).
//
// For one ticket these follow from its law in one draw (player/ticket_odds.h) over the
// independent draws of its span. For all the tickets of a register together, the tickets
// of one draw are not independent:
// - the variance adds, over the draws both play, the covariance of every pair of tickets,
//   which follows exactly from how many numbers the two share (lines of six by the
//   counts of their shared subsets, pairs with a system ticket one by one);
// - the chance of no j-match in a draw is the share of the 1,107,568 possible draws that
//   give no ticket active in it j of its numbers (counted by marking those draws);
// - the range comes from the register's exact law in one draw of each stretch of the
//   same tickets played: every one of the 1,107,568 possible draws keeps the count of the
//   tickets being played, each ticket added and taken away once, for registers of
//   ordinary size.
// Where an exact figure would take longer than about 2 s, the variance is bounded above
// by taking the tickets of a draw as if they always rose and fell together, and says so;
// a chance that would take that long is not given.

#include <array>
#include <optional>
#include <span>

#include "player/count_spread.h"
#include "player/ticket_check.h"

namespace duzor {

struct ClassChance {
    double expected = 0;
    double variance = 0;  // exact, or an upper bound where !exactVariance
    bool exactVariance = true;
    std::optional<double> chanceOfAny;  // 1 or more over the draws; none: not worked out
    std::optional<CountRange> range;    // where asked for
};

struct CheckChance {
    std::array<ClassChance, prizeClassCount> classes;  // 3, 4, 5 and 6 matching numbers

    ClassChance& of(int k) { return classes[static_cast<std::size_t>(k - lowestPrizeClass)]; }
    const ClassChance& of(int k) const {
        return classes[static_cast<std::size_t>(k - lowestPrizeClass)];
    }
};

/// For the ticket of `check` over its draws.
CheckChance ticketChance(const TicketCheck& check, bool withRanges);

// The most work the exact figures of tickets together may take, each about 2 s on this
// machine class (measured in a release build: a pair 2.7 ns, a mark 3.5 to 4 ns, a pass
// over a possible draw 1.7 to 2 ns); past it a figure is bounded or left out.
struct ChanceWork {
    double systemPairs = 7e8;  // pairs of tickets with a system among them
    double marks = 5e8;        // possible draws marked for a chance of at least one
    double enumeration = 1e9;  // possible draws times the tickets' starts, ends and stretches
};

/// For `tickets` together over their draws in `run`. The chance of at least one is worked
/// out for 5 and 6 matching numbers, and for 3 and 4 where fewer than one is expected.
CheckChance registerChance(std::span<const Ticket> tickets, const DrawRun& run, bool withRanges,
                           const ChanceWork& work = {});

}  // namespace duzor
