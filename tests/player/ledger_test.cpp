// The ledger and the prize table of the command line, and the register's check as CSV.
#include <gtest/gtest.h>

#include "../support/fixtures.h"
#include "history/game_odds.h"
#include "player/check_csv.h"
#include "player/ledger.h"

namespace duzor {
namespace {

// Against the numbers 1 to 7 these draws match 5, 3, 0 and 1. Their numbers are unsorted, so the
// counts must not depend on the order within a draw.
const std::vector<Draw> fourDraws{
    drawOf({30, 5, 1, 4, 2, 3}),
    drawOf({20, 1, 21, 3, 22, 2}),
    drawOf({10, 11, 12, 13, 14, 15}),
    drawOf({12, 11, 10, 9, 8, 1}),
};
// Stands after fourDraws because objects at namespace scope in one file are built in the order
// they are written.
const DrawRun fromDraw0{0, fourDraws};

PrizeTable prizes(std::string_view text) {
    const Expected<PrizeTable, std::string> table = prizeTableOfText(text);
    EXPECT_TRUE(table) << table.error();
    return table ? *table : PrizeTable{};
}

TEST(Ledger, SpentWonNetAndWhatChanceReturns) {
    const Ticket seven{"", {1, 2, 3, 4, 5, 6, 7}, 0, std::nullopt, 500'000};
    const TicketCheck check = checkTicket(seven, fromDraw0);
    const PrizeTable table = prizes("3=2,4=20,5=500,6=100000");
    // 28 line-draws at 0.50; four 3s, five 4s and two 5s.
    const Ledger ledger = ledgerOf(seven, check, table);
    EXPECT_EQ(amountText(ledger.spent, 2), "14.00");
    EXPECT_EQ(amountText(ledger.won, 2), "1108.00");
    EXPECT_EQ(amountText(ledger.net, 2), "1094.00");
    const double perLine =
        2 * lineOdds(3) + 20 * lineOdds(4) + 500 * lineOdds(5) + 100000 * lineOdds(6);
    EXPECT_NEAR(ledger.chanceReturn, 28 * perLine, 1e-9);
    // The real payout of the first draw stands in place of its 2 fives and 5 fours, also
    // where the check keeps none of its hits; one of a draw with fewer than 3 of the
    // numbers (draw 2), or past the draws checked, counts for nothing.
    for (const int kept : {keptHitCount, 0}) {
        const Ledger real = ledgerOf(seven, checkTicket(seven, fromDraw0, kept), table,
                                     {{0, 999'990'000}, {2, 5'000'000}, {9, 1'000'000}}, fromDraw0);
        EXPECT_EQ(amountText(real.won, 2), "1007.99");
        EXPECT_EQ(amountText(combinedLedger(std::vector{ledger, real}).net, 2), "2087.99");
    }
}

TEST(PrizeTableText, ReadsEachClassOnceInAnyOrder) {
    EXPECT_EQ(prizes("6=1000000,3=2.5").prize(3), 2'500'000);
    EXPECT_EQ(prizes("6=1000000,3=2.5").prize(4), 0);
    EXPECT_EQ(prizes("4=20,3=2,5=500.5,6=0").prizes,
              (PrizeTable{{2'000'000, 20'000'000, 500'500'000, 0}}.prizes));
    for (const char* bad : {"", "3=", "2=1", "7=1", "3=1,3=2", "3=-1", "3=1,", "3:1", "3=1;4=2"}) {
        const Expected<PrizeTable, std::string> table = prizeTableOfText(bad);
        ASSERT_FALSE(table) << bad;
        EXPECT_FALSE(table.error().empty()) << bad;
    }
}

TEST(TicketCheckCsv, RowPerTicketThenAllSummed) {
    const std::vector<Ticket> tickets{
        {"seven, \"sys\"", {7, 6, 5, 4, 3, 2, 1}, 0, std::nullopt, 500'000},
        {"", {1, 2, 3, 4, 5, 30}, 1, 1, 1'000'000},
    };
    const std::string withPrizes =
        ticketCheckCsv(tickets, fromDraw0, prizes("3=2,4=20,5=500,6=100000"));
    EXPECT_EQ(withPrizes,
              "ticket,label,numbers,lines,draws,match_0,match_1,match_2,match_3,match_4,"
              "match_5,match_6,expected_3,expected_4,expected_5,expected_6,spent,won,net,"
              "expected_return,sd_3,sd_4,sd_5,sd_6,chance_5,chance_6\n"
              "1,\"seven, \"\"sys\"\"\",1 2 3 4 5 6 7,7,4,8,6,3,4,5,2,0,1.479,0.133,0.004,0.000,"
              "14.00,1108.00,1094.00,10.20,2.317,0.644,0.094,0.005,0.00199567,2.52804e-05\n"
              "2,,1 2 3 4 5 30,1,1,0,0,0,1,0,0,0,0.053,0.005,0.000,0.000,1.00,2.00,1.00,0.36,"
              "0.224,0.069,0.012,0.001,0.000146266,9.02879e-07\n"
              "all,,,8,5,8,6,3,5,5,2,0,1.532,0.138,0.004,0.000,15.00,1110.00,1095.00,10.56,"
              "2.374,0.657,0.095,0.005,0.00210836,2.61832e-05\n");
    const std::string withoutPrizes = ticketCheckCsv(tickets, fromDraw0, std::nullopt);
    // Without prizes: no won, net or return; the figures of chance stay.
    EXPECT_NE(withoutPrizes.find("\nall,,,8,5,8,6,3,5,5,2,0,1.532,0.138,0.004,0.000,15.00,,,,"
                                 "2.374,0.657,0.095,0.005,0.00210836,2.61832e-05\n"),
              std::string::npos);
    EXPECT_EQ(ticketCheckCsv({}, fromDraw0, std::nullopt),
              std::string(ticketCheckCsvHeader) +
                  "\nall,,,0,0,0,0,0,0,0,0,0,0.000,0.000,0.000,0.000,0.00,,,,0.000,0.000,0.000,"
                  "0.000,0,0\n");
}

}  // namespace
}  // namespace duzor
