// The check: a system ticket worked by hand, the latest hits it keeps, spans cut by the
// draws the history holds, checks taken together, and the odds of a line.
#include <gtest/gtest.h>

#include <numeric>

#include "../support/fixtures.h"
#include "history/game_odds.h"
#include "player/ticket_check.h"

namespace duzor {
namespace {

// Four draws from draw index 100 on: 5, 3, 0 and 1 of the numbers 1..7.
const std::vector<Draw> fourCheckedDraws{
    drawOf({30, 5, 1, 4, 2, 3}),
    drawOf({20, 1, 21, 3, 22, 2}),
    drawOf({10, 11, 12, 13, 14, 15}),
    drawOf({12, 11, 10, 9, 8, 1}),
};
const DrawRun fromDraw100{100, fourCheckedDraws};

Ticket ticketOf(std::vector<int> numbers, int firstDraw, std::optional<int> lastDraw) {
    return {"", std::move(numbers), firstDraw, lastDraw, 0};
}

TEST(TicketCheck, SystemTicketOfSevenCountsEveryLineOfSix) {
    // 7 lines a draw. 5 of 7 drawn: 2 lines hold all five (the sixth number is one of the
    // two others), 5 lines hold four. 3 drawn: 4 lines hold the three (3 of the 4 others),
    // 3 lines two. None drawn: 7 lines of 0. One drawn: 6 lines hold it, 1 line does not.
    const TicketCheck check = checkTicket(ticketOf({1, 2, 3, 4, 5, 6, 7}, 100, {}), fromDraw100);
    EXPECT_EQ(check.lines, 7);
    EXPECT_EQ(check.draws, 4);
    EXPECT_EQ(check.lineDraws, 28);
    EXPECT_EQ(check.matches, (MatchCounts{8, 6, 3, 4, 5, 2, 0}));
    ASSERT_EQ(check.hits.size(), 2u);
    EXPECT_EQ(check.hits[0].drawIndex, 100);
    EXPECT_EQ(check.hits[0].matched, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(check.hits[0].lines, (MatchCounts{0, 0, 0, 0, 5, 2, 0}));
    EXPECT_EQ(check.hits[1].drawIndex, 101);
    EXPECT_EQ(check.hits[1].matched, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(check.hitCount, 2);
    EXPECT_EQ(check.drawsOfm, (MatchCounts{1, 1, 0, 1, 0, 1, 0}));
}

TEST(TicketCheck, KeepsOnlyTheLatestHitsAndCountsThemAll) {
    const Ticket seven = ticketOf({1, 2, 3, 4, 5, 6, 7}, 100, {});
    const TicketCheck latest = checkTicket(seven, fromDraw100, 1);
    ASSERT_EQ(latest.hits.size(), 1u);
    EXPECT_EQ(latest.hits[0].drawIndex, 101);
    EXPECT_EQ(latest.hits[0].lines, (MatchCounts{0, 0, 3, 4, 0, 0, 0}));
    const TicketCheck none = checkTicket(seven, fromDraw100, 0);
    EXPECT_TRUE(none.hits.empty());
    for (const TicketCheck& check : {latest, none}) {
        EXPECT_EQ(check.hitCount, 2);
        EXPECT_EQ(check.matches, (MatchCounts{8, 6, 3, 4, 5, 2, 0}));
    }
    // The lines of a hit from the draw itself, for the real payouts of the ledger.
    EXPECT_EQ(hitLinesAt(seven, none, fromDraw100, 100), (MatchCounts{0, 0, 0, 0, 5, 2, 0}));
    EXPECT_EQ(hitLinesAt(seven, none, fromDraw100, 102), std::nullopt);  // none of its numbers
    EXPECT_EQ(hitLinesAt(seven, none, fromDraw100, 99), std::nullopt);   // before its span
}

TEST(TicketCheck, SystemOfTwentyPlaysAllItsLines) {
    std::vector<int> twenty(20);
    std::iota(twenty.begin(), twenty.end(), 1);
    const TicketCheck check = checkTicket(ticketOf(twenty, 100, 100), fromDraw100);
    EXPECT_EQ(check.lines, 38'760);
    // Five of its numbers drawn: 15 lines hold all five, C(5, 4) · C(15, 2) = 525 four.
    EXPECT_EQ(check.matches[5], 15);
    EXPECT_EQ(check.matches[4], 525);
}

TEST(TicketCheck, SpanTakesOnlyTheDrawsTheHistoryHolds) {
    struct Case {
        const char* name;
        int first;
        std::optional<int> last;
        int draws;
        long long sixes;  // lines of 6 matches: the ticket is the first draw's numbers
    };
    for (const Case& c : {
             Case{"starts before the first draw held", 90, std::nullopt, 4, 1},
             Case{"ends before a later draw", 90, 101, 2, 1},
             Case{"ends on the first draw held", 100, 100, 1, 1},
             Case{"starts after the first draw", 101, 103, 3, 0},
             Case{"lies wholly before the draws held", 10, 99, 0, 0},
             Case{"starts after the last draw held", 104, std::nullopt, 0, 0},
         }) {
        const TicketCheck check =
            checkTicket(ticketOf({1, 2, 3, 4, 5, 30}, c.first, c.last), fromDraw100);
        EXPECT_EQ(check.draws, c.draws) << c.name;
        EXPECT_EQ(check.matches[6], c.sixes) << c.name;
        long long all = 0;
        for (const long long n : check.matches) {
            all += n;
        }
        EXPECT_EQ(all, check.lineDraws) << c.name;
    }
}

TEST(TicketCheck, CombinedChecksAddUp) {
    const std::vector<TicketCheck> checks{
        checkTicket(ticketOf({1, 2, 3, 4, 5, 6, 7}, 100, {}), fromDraw100),
        checkTicket(ticketOf({1, 2, 3, 4, 5, 30}, 101, 101), fromDraw100)};
    const TicketCheck all = combinedCheck(checks);
    EXPECT_EQ(all.lines, 8);
    EXPECT_EQ(all.draws, 5);
    EXPECT_EQ(all.lineDraws, 29);
    EXPECT_EQ(all.matches, (MatchCounts{8, 6, 3, 5, 5, 2, 0}));
    EXPECT_EQ(all.hitCount, 3);
    EXPECT_TRUE(all.hits.empty());
    // Five ticket-draws over four draws of the history; none for checks of no draws.
    EXPECT_EQ(all.historyDraws, 4);
    const std::vector<TicketCheck> apart{
        checkTicket(ticketOf({1, 2, 3, 4, 5, 6}, 100, 100), fromDraw100),
        checkTicket(ticketOf({1, 2, 3, 4, 5, 6}, 102, 103), fromDraw100),
        checkTicket(ticketOf({1, 2, 3, 4, 5, 6}, 200, std::nullopt), fromDraw100)};
    EXPECT_EQ(combinedCheck(apart).historyDraws, 3);
}

TEST(LineOdds, AreTheGamesOddsAndSumToOne) {
    EXPECT_EQ(binomial(33, 6), 1'107'568);
    EXPECT_EQ(binomial(12, 6), 924);
    EXPECT_EQ(binomial(5, 6), 0);
    // 1 in 18.9, 210.4, 6,836.8 and 1,107,568.
    EXPECT_NEAR(1 / lineOdds(3), 18.9, 0.05);
    EXPECT_NEAR(1 / lineOdds(4), 210.4, 0.05);
    EXPECT_NEAR(1 / lineOdds(5), 6836.8, 0.05);
    EXPECT_DOUBLE_EQ(1 / lineOdds(6), 1'107'568);
    double sum = 0;
    for (int k = 0; k <= 6; ++k) {
        sum += lineOdds(k);
    }
    EXPECT_NEAR(sum, 1, 1e-12);
}

}  // namespace
}  // namespace duzor
