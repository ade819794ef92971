#pragma once
// The check of a ticket against the draws: the draws of its span that the history holds,
// how many of its line-draws matched 0 to 6 of the numbers drawn, how many draws had 3 or
// more of its numbers and the latest of them. Each draw and each ticket is a bit mask and
// a draw's matching numbers one popcount; the lines of a system ticket come from the
// table of its odds (player/ticket_odds.h), so a system of 20 costs what a line does, and
// nothing is allocated per draw: what a check keeps is bounded by the register, not by
// its hits.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/draw_history.h"
#include "player/ticket_odds.h"
#include "player/ticket_register.h"

namespace duzor {

// A run of consecutive draws: draws[i] is draw index firstIndex + i, masks[i] its
// numbers as a mask.
struct DrawRun {
    DrawRun(int first, std::span<const Draw> run);
    int firstIndex = 0;
    std::span<const Draw> draws;
    std::vector<std::uint64_t> masks;
    /// One past the last draw index of the run.
    int endIndex() const { return firstIndex + static_cast<int>(draws.size()); }
};

/// The whole history as a run from draw 0.
DrawRun drawRunOf(const DrawHistory& history);

// A draw in which 3 or more of the ticket's numbers came up.
struct TicketHit {
    int drawIndex = 0;
    std::vector<int> matched;  // the ticket's numbers drawn, ascending
    MatchCounts lines{};       // the ticket's lines by matching numbers in this draw
};

// How many of the latest hits a check keeps where it keeps them: what the window shows.
inline constexpr int keptHitCount = 500;

struct TicketCheck {
    int numberCount = 0;   // k of the ticket; 0 for tickets together
    long long lines = 0;   // C(k, 6) for one ticket; summed over tickets
    int draws = 0;         // the draws of its span the history holds; summed over tickets
    int historyDraws = 0;  // the history's draws it covers (for tickets together: any)
    int spanFirst = 0;     // a ticket's draws checked are spanFirst .. spanEnd - 1
    int spanEnd = 0;
    long long lineDraws = 0;      // lines × draws, summed over tickets
    MatchCounts matches{};        // line-draws with exactly j matching numbers
    MatchCounts drawsOfm{};       // draws with m of the ticket's numbers drawn (ticket-draws)
    long long hitCount = 0;       // draws with 3 or more of them (ticket-draws)
    std::vector<TicketHit> hits;  // the latest hits kept, oldest first; none together
};

/// `ticket` against the draws of `run` that lie in its span (first draw to last draw, or
/// on to the end of the run while it is still played), keeping the latest `keptHits` of
/// its draws with 3 or more (all counts are exact whatever it keeps).
TicketCheck checkTicket(const Ticket& ticket, const DrawRun& run, int keptHits = keptHitCount);

/// The checks of several tickets taken together: counts summed, the history's draws any
/// of them covers, no hits.
TicketCheck combinedCheck(std::span<const TicketCheck> checks);

/// The lines of `ticket` by matching numbers in draw `drawIndex` when that draw is one of
/// `check`'s (its span in `run`) with 3 or more of its numbers; nothing otherwise.
std::optional<MatchCounts> hitLinesAt(const Ticket& ticket, const TicketCheck& check,
                                      const DrawRun& run, int drawIndex);

}  // namespace duzor
