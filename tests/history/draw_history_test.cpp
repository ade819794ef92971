// The draw history store: the built-in data, loading, and both kinds of commit.
#include "history/draw_history.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/fixtures.h"
#include "history/initial_draws.h"

namespace duzor {
namespace {

// Every reader's view of the history agrees: archive, ring slots, two-year table, counters.
void expectConsistent(const DrawHistory& h) {
    // The head runs from 1 to 208 and is never 0 here: 231 draws are 1 * 208 + 23, and 416 are 1 *
    // 208 + 208, not two wraps with head 0.
    ASSERT_EQ(h.drawCount(), h.ringWraps() * ringSlots + h.ringHead());
    // Fatal on purpose, since the loops below index the archive by drawCount. A fatal failure
    // leaves just this helper, and the calling test goes on.
    ASSERT_EQ(h.drawArchive().size(), static_cast<std::size_t>(h.drawCount()));
    for (int row = 1; row <= tableRows; ++row) {
        // Row 1 is the oldest draw of the table and row 208 the newest. With 231 draws they are
        // 231 - 209 + 1 = 23 and 230. Fewer than 208 draws would make the index negative.
        const int index = h.drawCount() - spareRow + row;
        EXPECT_EQ(h.twoYearTable()[static_cast<std::size_t>(row)],
                  h.drawArchive()[static_cast<std::size_t>(index)])
            << "row " << row;
        // Slots count from 1, hence the + 1 after the remainder: draw 230 gives 230 % 208 + 1 =
        // 23, the head, and draw 23 gives 24, the slot that is overwritten next.
        EXPECT_EQ(h.recentRing()[static_cast<std::size_t>(index % ringSlots + 1)],
                  h.drawArchive()[static_cast<std::size_t>(index)])
            << "slot of draw " << index;
    }
    EXPECT_EQ(h.recentRing()[static_cast<std::size_t>(h.ringHead())], h.drawArchive().back());
    // The running counts are a recount of the archive up to every draw, and past its ends.
    std::array<int, highestNumber + 1> recount{};
    // An index before the first draw yields all zeros, which is what recount still holds at this
    // point.
    EXPECT_EQ(h.countsUpTo(-1), recount);
    for (int i = 0; i < h.drawCount(); ++i) {
        for (const std::uint8_t n : h.drawArchive()[static_cast<std::size_t>(i)].numbers) {
            ++recount[n];
        }
        // Compared after every single draw, so a commit that changes an old draw must also correct
        // the running counts of all later draws, not just the total.
        ASSERT_EQ(h.countsUpTo(i), recount) << "up to draw " << i;
    }
    // Past the newest draw the counts stay at the full total.
    EXPECT_EQ(h.countsUpTo(h.drawCount() + 5), recount);
}

TEST(InitialDraws, HeaderRingAndExamples) {
    // Record 0 is a header: its first value is the ring head, its second the number of wraps.
    // Records 1 to 208 are the ring slots, and archive draw i is record 209 + i.
    EXPECT_EQ(initialDrawRecords[0][0], 23);
    EXPECT_EQ(initialDrawRecords[0][1], 1);
    const DrawHistory h = loadInitialDrawHistory();
    EXPECT_EQ(h.drawCount(), 231);
    EXPECT_EQ(h.drawArchive()[0], drawOf({10, 7, 21, 8, 30, 15}));
    EXPECT_EQ(h.drawArchive()[1], drawOf({25, 28, 10, 15, 11, 23}));
    EXPECT_EQ(h.drawArchive()[229], drawOf({5, 8, 16, 20, 31, 32}));
    EXPECT_EQ(h.drawArchive()[230], drawOf({3, 7, 9, 12, 13, 31}));
    // The ring agrees with the archive record for record.
    for (int slot = 1; slot <= ringSlots; ++slot) {
        // The ring has wrapped once, with its head at 23. Slots 1 to 23 hold draws 208 to 230, and
        // slots 24 to 208 still hold draws 23 to 207 from the first round.
        const int index = slot <= 23 ? 207 + slot : slot - 1;
        EXPECT_EQ(initialDrawRecords[static_cast<std::size_t>(slot)],
                  initialDrawRecords[static_cast<std::size_t>(209 + index)])
            << "slot " << slot;
    }
    expectConsistent(h);
}

TEST(InitialDraws, OrderAndDistinctNumbers) {
    const DrawHistory h = loadInitialDrawHistory();
    int unsortedEarly = 0;
    for (int i = 0; i < 231; ++i) {
        const Draw& d = h.drawArchive()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(isCompleteDraw(d)) << "draw " << i;
        const bool sorted = std::is_sorted(d.numbers.begin(), d.numbers.end());
        // The built-in data changes its number order at draw 171: from there on the numbers
        // ascend. Code reading the archive cannot rely on sorted numbers.
        if (i >= 171) {
            EXPECT_TRUE(sorted) << "draw " << i;
        } else if (!sorted) {
            ++unsortedEarly;
        }
    }
    EXPECT_GT(unsortedEarly, 160);  // drawn order: nearly all of 0..170 visibly unsorted
}

TEST(LoadDrawHistory, TwoYearTableFromTheRing) {
    const DrawHistory h = loadInitialDrawHistory();
    EXPECT_EQ(h.twoYearTable()[1], h.drawArchive()[23]);
    // Rows 185 and 186 lie on the two sides of the ring's seam: slot 208 holds draw 207, and slot
    // 1 continues with draw 208.
    EXPECT_EQ(h.twoYearTable()[185], h.drawArchive()[207]);
    EXPECT_EQ(h.twoYearTable()[186], h.drawArchive()[208]);
    EXPECT_EQ(h.twoYearTable()[208], h.drawArchive()[230]);
    EXPECT_EQ(h.twoYearTable()[209], Draw{});
}

TEST(LoadDrawHistory, RingHead208WrapsAtTheFirstStep) {
    // 416 draws: ringHead 208, ringWraps 1; row 1 receives slot 1.
    std::vector<Draw> archive;
    // i % 28 is at most 27, so the highest number is 6 + 27 = 33 and each draw stays complete.
    for (int i = 0; i < 416; ++i) {
        archive.push_back(
            drawOf({1 + i % 28, 2 + i % 28, 3 + i % 28, 4 + i % 28, 5 + i % 28, 6 + i % 28}));
    }
    const DrawHistory h = historyOf(archive);
    EXPECT_EQ(h.ringHead(), 208);
    EXPECT_EQ(h.ringWraps(), 1);
    EXPECT_EQ(h.twoYearTable()[1], h.recentRing()[1]);
    EXPECT_EQ(h.twoYearTable()[208], h.recentRing()[208]);
    expectConsistent(h);
}

TEST(LoadDrawHistory, RefusesRecordsThatDoNotFormAHistory) {
    std::vector<DrawRecord> records(initialDrawRecords.begin(), initialDrawRecords.end());
    // The header still announces 231 draws while the archive now holds 230.
    records.pop_back();
    EXPECT_THROW(loadDrawHistory(records), std::invalid_argument);
    // 207 draws are one short of filling the two-year table.
    records = recordsOfArchive(std::vector<Draw>(207, drawOf({1, 2, 3, 4, 5, 6})));
    EXPECT_THROW(loadDrawHistory(records), std::invalid_argument);
}

TEST(Commit, ChangedOldDrawKeepsTheCounts) {
    DrawHistory h = loadInitialDrawHistory();
    h.clearSpareRow();
    const Draw changed = drawOf({33, 1, 17, 2, 16, 3});
    // The ends of the table and both sides of the ring's seam; they change draws 23, 207, 208 and
    // 230.
    for (const int row : {1, 185, 186, 208}) {
        EXPECT_EQ(h.commit(row, changed), CommitKind::changedOldDraw);
        EXPECT_EQ(h.drawArchive()[static_cast<std::size_t>(231 - 209 + row)], changed);
        EXPECT_EQ(h.drawCount(), 231);
        expectConsistent(h);
    }
}

TEST(Commit, NewDrawAdvancesTheRing) {
    DrawHistory h = loadInitialDrawHistory();
    h.clearSpareRow();
    // Copied before the commit, because the commit moves the table up one row and puts the new
    // draw in row 208.
    const Draw previousNewest = h.twoYearTable()[208];
    const Draw next = drawOf({4, 8, 15, 16, 23, 32});
    EXPECT_EQ(h.commit(spareRow, next), CommitKind::newDraw);
    EXPECT_EQ(h.drawCount(), 232);
    EXPECT_EQ(h.ringHead(), 24);
    EXPECT_EQ(h.drawArchive()[231], next);
    EXPECT_EQ(h.twoYearTable()[208], next);
    EXPECT_EQ(h.twoYearTable()[207], previousNewest);
    // The spare row is empty again afterwards, ready for the next entry.
    EXPECT_EQ(h.twoYearTable()[spareRow], Draw{});
    expectConsistent(h);
}

TEST(Commit, NewDrawAcrossARingWrap) {
    std::vector<Draw> archive(416, drawOf({1, 2, 3, 4, 5, 6}));
    DrawHistory h = historyOf(archive);
    ASSERT_EQ(h.ringHead(), 208);
    const Draw next = drawOf({7, 9, 11, 13, 15, 17});
    h.commit(spareRow, next);
    // From head 208 the next slot is 1 and the wrap count rises with it: 2 * 208 + 1 = 417.
    EXPECT_EQ(h.ringHead(), 1);
    EXPECT_EQ(h.ringWraps(), 2);
    EXPECT_EQ(h.drawCount(), 417);
    EXPECT_EQ(h.recentRing()[1], next);
    expectConsistent(h);
    // And a change of the draw just entered, in its new place.
    h.commit(tableRows, drawOf({2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(h.recentRing()[1], drawOf({2, 4, 6, 8, 10, 12}));
    expectConsistent(h);
}

TEST(Commit, RefusesBadRowsAndIncompleteDraws) {
    DrawHistory h = loadInitialDrawHistory();
    const DrawHistory before = h;
    // Rows 1 to 209 are valid, the last being the spare row; 0 and 210 are the nearest values
    // outside. The other calls use valid rows, so the numbers alone cause the refusal.
    EXPECT_THROW(h.commit(0, drawOf({1, 2, 3, 4, 5, 6})), std::invalid_argument);
    EXPECT_THROW(h.commit(210, drawOf({1, 2, 3, 4, 5, 6})), std::invalid_argument);
    EXPECT_THROW(h.commit(5, drawOf({1, 2, 3, 4, 5, 5})), std::invalid_argument);
    EXPECT_THROW(h.commit(5, drawOf({0, 2, 3, 4, 5, 6})), std::invalid_argument);
    EXPECT_THROW(h.commit(spareRow, drawOf({1, 2, 3, 4, 5, 34})), std::invalid_argument);
    // A refused commit leaves the history as it was. The count is compared too, since std::equal
    // walks just the length of its first range.
    EXPECT_EQ(h.drawCount(), before.drawCount());
    EXPECT_TRUE(
        std::equal(h.drawArchive().begin(), h.drawArchive().end(), before.drawArchive().begin()));
}

TEST(TimePeriods, TablesAndSlices) {
    for (int p = 1; p <= periodCount; ++p) {
        // Each period reaches from its first row to the newest draw in row 208, so the periods
        // overlap and differ in where they begin.
        EXPECT_EQ(periodLength[static_cast<std::size_t>(p)],
                  spareRow - periodFirstRow[static_cast<std::size_t>(p)]);
        EXPECT_EQ(periodHalfLength[static_cast<std::size_t>(p)],
                  periodLength[static_cast<std::size_t>(p)] / 2);
    }
    // The slices add up to 208, the rows of the table. The loop below also reads entry periodCount
    // + 1 of periodFirstRow, so that table needs a closing entry after the last period.
    const int sliceRows[] = {104, 52, 26, 14, 12};
    for (int p = 1; p <= periodCount; ++p) {
        EXPECT_EQ(periodFirstRow[static_cast<std::size_t>(p) + 1] -
                      periodFirstRow[static_cast<std::size_t>(p)],
                  sliceRows[p - 1]);
    }
}

}  // namespace
}  // namespace duzor
