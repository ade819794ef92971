// The observer of the draw history (the "My Tickets" window follows it): told after every
// change, with the history already changed, and only then.
#include <gtest/gtest.h>

#include "../support/fixtures.h"

namespace duzor {
namespace {

TEST(HistoryObserver, IsToldAfterEveryChangeWithTheHistoryChanged) {
    TestApp t;
    std::vector<int> seen;  // the draw count at each call
    t.app->session().setHistoryObserver([&] { seen.push_back(t.app->history().drawCount()); });
    const int count = t.app->history().drawCount();
    ASSERT_TRUE(t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 6})));
    ASSERT_TRUE(t.app->commitEntry(tableRows, drawOf({1, 2, 3, 4, 5, 7})));  // corrected
    ASSERT_TRUE(t.app->commitEntry(tableRows, drawOf({1, 2, 3, 4, 5, 7})));  // the same again
    ASSERT_TRUE(t.app->session().undoChange());
    ASSERT_TRUE(t.app->session().undoChange());
    ASSERT_TRUE(t.app->session().redoChange());
    ASSERT_TRUE(t.app->session().importDraws(
        {{drawOf({9, 8, 7, 6, 5, 4}), drawOf({1, 9, 8, 7, 6, 5})}, 0}));
    EXPECT_EQ(seen,
              (std::vector<int>{count + 1, count + 1, count + 1, count, count + 1, count + 3}));
}

}  // namespace
}  // namespace duzor
