// Checking tickets against the draws.
#include "player/ticket_check.h"

#include <algorithm>
#include <bit>

#include "history/popcount_loop.h"

namespace duzor {
namespace {

// The hot loop: the draws with m of the ticket's numbers, m = 0..6, and where a ring of
// `ring.size()` slots is given, the latest draws with 3 or more. On x86-64 it is also
// built for the popcount instruction, taken where the processor has it.
DUZOR_POPCOUNT_LOOP
long long countMatches(std::span<const std::uint64_t> masks, std::uint64_t ticket,
                       MatchCounts& drawsOfm, std::span<int> ring, int firstIndex) {
    if (ring.empty()) {
        for (const std::uint64_t draw : masks) {
            ++drawsOfm[static_cast<std::size_t>(std::popcount(draw & ticket))];
        }
        return drawsOfm[3] + drawsOfm[4] + drawsOfm[5] + drawsOfm[6];
    }
    long long hits = 0;
    const auto slots = static_cast<long long>(ring.size());
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const int m = std::popcount(masks[i] & ticket);
        ++drawsOfm[static_cast<std::size_t>(m)];
        if (m >= lowestPrizeClass) {
            ring[static_cast<std::size_t>(hits % slots)] = firstIndex + static_cast<int>(i);
            ++hits;
        }
    }
    return hits;
}

TicketHit hitOf(const Ticket& ticket, const TicketOdds& odds, const Draw& draw, int drawIndex) {
    TicketHit hit;
    hit.drawIndex = drawIndex;
    for (const int n : ticket.numbers) {
        if (draw.contains(n)) {
            hit.matched.push_back(n);
        }
    }
    hit.lines = odds.linesOfm[hit.matched.size()];
    return hit;
}

}  // namespace

DrawRun::DrawRun(int first, std::span<const Draw> run) : firstIndex(first), draws(run) {
    masks.reserve(run.size());
    for (const Draw& draw : run) {
        masks.push_back(drawMask(draw));
    }
}

// Counts how a ticket's lines match a run of draws without listing the lines. checkTicket clips
// the ticket's span to the run, counts the ticket's numbers in each draw and derives the lines per
// class from that one count. combinedCheck adds such results, and chanceOfClass takes their
// line-draws to give the count to compare with matches. A DrawRun only views its draws, so they
// must outlive it.
DrawRun drawRunOf(const DrawHistory& history) {
    return {0, history.drawArchive()};
}

TicketCheck checkTicket(const Ticket& ticket, const DrawRun& run, int keptHits) {
    TicketCheck check;
    const int k = static_cast<int>(ticket.numbers.size());
    const TicketOdds& odds = ticketOdds(k);
    check.numberCount = k;
    check.lines = odds.lines;
    check.spanFirst = std::clamp(ticket.firstDraw, run.firstIndex, run.endIndex());
    check.spanEnd =
        std::max(check.spanFirst,
                 ticket.lastDraw ? std::min(*ticket.lastDraw + 1, run.endIndex()) : run.endIndex());
    check.draws = check.spanEnd - check.spanFirst;
    check.historyDraws = check.draws;
    check.lineDraws = check.lines * check.draws;
    const auto span =
        std::span(run.masks).subspan(static_cast<std::size_t>(check.spanFirst - run.firstIndex),
                                     static_cast<std::size_t>(check.draws));
    std::vector<int> ring(static_cast<std::size_t>(std::max(keptHits, 0)));
    check.hitCount =
        countMatches(span, numbersMask(ticket.numbers), check.drawsOfm, ring, check.spanFirst);
    for (int m = 0; m <= numbersPerDraw; ++m) {
        const long long draws = check.drawsOfm[static_cast<std::size_t>(m)];
        for (int j = 0; j <= numbersPerDraw; ++j) {
            check.matches[static_cast<std::size_t>(j)] +=
                draws * odds.linesOfm[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
        }
    }
    // The ring holds the latest hits; its oldest is where the next would go.
    const auto kept = static_cast<long long>(std::min<std::size_t>(
        ring.size(), static_cast<std::size_t>(std::max(check.hitCount, 0LL))));
    check.hits.reserve(static_cast<std::size_t>(kept));
    for (long long i = check.hitCount - kept; i < check.hitCount; ++i) {
        const int index = ring[static_cast<std::size_t>(i % static_cast<long long>(ring.size()))];
        check.hits.push_back(hitOf(
            ticket, odds, run.draws[static_cast<std::size_t>(index - run.firstIndex)], index));
    }
    return check;
}

TicketCheck combinedCheck(std::span<const TicketCheck> checks) {
    TicketCheck all;
    std::vector<std::pair<int, int>> spans;
    for (const TicketCheck& check : checks) {
        all.lines += check.lines;
        all.draws += check.draws;
        all.lineDraws += check.lineDraws;
        all.hitCount += check.hitCount;
        for (std::size_t j = 0; j < all.matches.size(); ++j) {
            all.matches[j] += check.matches[j];
            all.drawsOfm[j] += check.drawsOfm[j];
        }
        if (check.spanFirst < check.spanEnd) {
            spans.emplace_back(check.spanFirst, check.spanEnd);
        }
    }
    // The draws any of them covers: the spans' union.
    std::sort(spans.begin(), spans.end());
    int reached = 0;
    for (const auto& [first, end] : spans) {
        all.historyDraws += std::max(0, end - std::max(first, reached));
        reached = std::max(reached, end);
    }
    return all;
}

std::optional<MatchCounts> hitLinesAt(const Ticket& ticket, const TicketCheck& check,
                                      const DrawRun& run, int drawIndex) {
    if (drawIndex < check.spanFirst || drawIndex >= check.spanEnd || drawIndex < run.firstIndex ||
        drawIndex >= run.endIndex()) {
        return std::nullopt;
    }
    const std::uint64_t draw = run.masks[static_cast<std::size_t>(drawIndex - run.firstIndex)];
    const int m = std::popcount(draw & numbersMask(ticket.numbers));
    if (m < lowestPrizeClass) {
        return std::nullopt;
    }
    return ticketOdds(static_cast<int>(ticket.numbers.size()))
        .linesOfm[static_cast<std::size_t>(m)];
}

}  // namespace duzor
