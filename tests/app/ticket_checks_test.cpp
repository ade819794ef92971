// The kept checks of a register: a check stays until its ticket's numbers or span or the
// history change (a new label or stake keeps it), a check made for an older history is
// refused, the check of all together is made once for a register, and the checks of
// tickets gone are forgotten only once they outnumber the register's.
#include "app/ticket_checks.h"

#include <gtest/gtest.h>

#include "../support/fixtures.h"

namespace duzor {
namespace {

Ticket ticketOf(std::vector<int> numbers, int firstDraw = 0) {
    Ticket t;
    t.numbers = std::move(numbers);
    t.firstDraw = firstDraw;
    return t;
}

TEST(TicketChecks, AreKeptUntilTheTicketOrTheHistoryChanges) {
    const DrawHistory history = plainHistory(300);
    const DrawRun run = drawRunOf(history);
    TicketChecks checks;
    const Ticket plain = ticketOf({1, 2, 3, 4, 5, 6});
    const Ticket system = ticketOf({1, 2, 3, 4, 5, 6, 7}, 10);
    const std::vector<Ticket> both{plain, system};
    EXPECT_EQ(checks.missing(both), both);
    EXPECT_EQ(checks.combined(both), nullptr);
    ASSERT_TRUE(checks.keep(plain, checkTicket(plain, run), checks.historyVersion()));

    // Another label and stake: the same check. Other numbers or another span: none.
    Ticket relabelled = plain;
    relabelled.label = "family";
    relabelled.stake = 5;
    EXPECT_NE(checks.find(relabelled), nullptr);
    Ticket later = plain;
    later.lastDraw = 200;
    EXPECT_EQ(checks.find(later), nullptr);
    EXPECT_EQ(checks.missing(std::vector<Ticket>{relabelled, later, system, system}),
              (std::vector<Ticket>{later, system}));

    ASSERT_TRUE(checks.keep(system, checkTicket(system, run), checks.historyVersion()));
    const TicketCheck* all = checks.combined(both);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->lineDraws, 300 + 7 * 290);
    EXPECT_EQ(checks.combined(both), all);  // made once for the register

    // A check made before the history changed (a job under way) is not kept.
    const std::uint64_t before = checks.historyVersion();
    checks.historyChanged();
    EXPECT_EQ(checks.find(plain), nullptr);
    EXPECT_EQ(checks.combined(both), nullptr);
    EXPECT_FALSE(checks.keep(plain, checkTicket(plain, run), before));
    EXPECT_EQ(checks.find(plain), nullptr);
}

TEST(TicketChecks, OfTicketsGoneAreForgottenOnlyOnceTheyOutnumberTheRegister) {
    const DrawHistory history = plainHistory(tableRows);
    const DrawRun run = drawRunOf(history);
    TicketChecks checks;
    std::vector<Ticket> many;
    for (int first = 0; first < 100; ++first) {
        many.push_back(ticketOf({1, 2, 3, 4, 5, 6}, first));
        checks.keep(many.back(), checkTicket(many.back(), run), checks.historyVersion());
    }
    const std::vector<Ticket> one{many.front()};
    checks.prune(many);
    checks.prune(std::vector<Ticket>(many.begin(), many.begin() + 50));
    EXPECT_NE(checks.find(many.back()), nullptr);  // an undo may bring them back
    checks.prune(one);
    EXPECT_NE(checks.find(many.front()), nullptr);
    EXPECT_EQ(checks.find(many.back()), nullptr);
}

}  // namespace
}  // namespace duzor
