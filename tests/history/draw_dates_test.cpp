// Draw dates: every storable draw against the standard calendar, the named dates and the texts.
#include "history/draw_dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "history/draw_history.h"
#include "history/history_file.h"

namespace duzor {
namespace {

// Walks the indices from 0 up to maxDrawCount and holds each date against std::chrono, so
// dateOfDraw and isoDateOfDraw are checked by a calendar that shares none of their arithmetic. The
// ASSERT forms stop at the first wrong draw instead of repeating one shifted day thousands of
// times.
TEST(DateOfDraw, AgreesWithStandardCalendarForEveryStorableDraw) {
    using namespace std::chrono;
    const sys_days first = year{1995} / February / 4;
    for (int i = 0; i < maxDrawCount; ++i) {
        // Two draws make a week: even indices are Saturdays and odd ones the Wednesday four days
        // later. Draw 3 is 7 * 1 + 4 = 11 days after the first, February 15, 1995.
        const sys_days day = first + days{7 * (i / 2) + 4 * (i % 2)};
        const year_month_day expected{day};
        const DrawDate date = dateOfDraw(i);
        ASSERT_EQ(date.year, static_cast<int>(expected.year())) << "draw " << i;
        ASSERT_EQ(date.month, static_cast<int>(static_cast<unsigned>(expected.month())))
            << "draw " << i;
        ASSERT_EQ(date.day, static_cast<int>(static_cast<unsigned>(expected.day())))
            << "draw " << i;
        // c_encoding counts from Sunday = 0, so weekdayNames has to start with Sunday; reordering
        // it breaks this lookup.
        ASSERT_EQ(date.weekdayName, weekdayNames[weekday{day}.c_encoding()]) << "draw " << i;

        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", date.year, date.month, date.day);
        ASSERT_EQ(isoDateOfDraw(i), iso) << "draw " << i;
    }
}

TEST(DateOfDraw, LastStorableDrawIsTheLastOf2099) {
    EXPECT_EQ(dateOfDraw(maxDrawCount - 1), (DrawDate{"Wednesday", 12, 30, 2099}));
    // One index past the storable range is still datable: the limit of the store and the limit of
    // the date arithmetic are separate.
    EXPECT_EQ(dateOfDraw(maxDrawCount).year, 2100);
}

TEST(DateOfDraw, RefusesIndicesOutsideSixteenBits) {
    EXPECT_THROW(dateOfDraw(-1), std::out_of_range);
    EXPECT_THROW(dateOfDraw(highestDatableIndex + 1), std::out_of_range);
}

TEST(DrawIndexOfDate, InvertsTheCalendarForEveryDay) {
    using namespace std::chrono;
    const sys_days first = year{1995} / February / 4;
    // Starts before day 0 to reach negative day numbers and runs 800 days past the last storable
    // week, far enough to cross the end of February 2100, which has no 29th.
    for (int d = -800; d < 7 * (maxDrawCount / 2) + 800; ++d) {
        const year_month_day ymd{first + days{d}};
        const auto back = daysSinceFirstDraw(static_cast<int>(ymd.year()),
                                             static_cast<int>(static_cast<unsigned>(ymd.month())),
                                             static_cast<int>(static_cast<unsigned>(ymd.day())));
        ASSERT_EQ(back, d);
        ASSERT_EQ(weekdayOfDay(d), static_cast<int>(weekday{first + days{d}}.c_encoding()));
        const std::optional<int> index = drawIndexOfDay(d);
        // The sign test is needed because -7 % 7 is also 0 in C++; without it, the Saturday before
        // the first draw would count as a draw day.
        const bool drawDay = d >= 0 && (d % 7 == 0 || d % 7 == 4);
        ASSERT_EQ(index.has_value(), drawDay) << "day " << d;
        // Days past the last storable draw still have an index, so the way back through dateOfDraw
        // is limited to storable ones.
        if (index && *index < maxDrawCount) {
            const DrawDate date = dateOfDraw(*index);
            ASSERT_EQ(daysSinceFirstDraw(date.year, date.month, date.day), d);
        }
    }
}

// 1900 and 2000 separate the century rules: a year divisible by 100 is leap only when 400 divides
// it too.
TEST(DrawIndexOfDate, DaysThatAreNoDate) {
    EXPECT_FALSE(daysSinceFirstDraw(1997, 2, 29));
    EXPECT_FALSE(daysSinceFirstDraw(1900, 2, 29));
    EXPECT_TRUE(daysSinceFirstDraw(2000, 2, 29));
    EXPECT_FALSE(daysSinceFirstDraw(1997, 4, 31));
    EXPECT_FALSE(daysSinceFirstDraw(1997, 13, 1));
    EXPECT_FALSE(daysSinceFirstDraw(1997, 0, 1));
    EXPECT_FALSE(daysSinceFirstDraw(1997, 1, 0));
}

TEST(DrawDateText, NamedDates) {
    struct Row {
        int index;
        const char* text;
        const char* why;
    };
    // Draw 112 lies 392 days after the first: 365 lead to February 4, 1996 and 27 more to March 2.
    // Without the leap day it would read March 3.
    const Row rows[] = {
        {0, "Saturday February  4, 1995", "first draw; two blanks before a one-digit day"},
        {1, "Wednesday February  8, 1995", "first Wednesday"},
        {7, "Wednesday March  1, 1995", "first draw of a new month"},
        {95, "Wednesday January  3, 1996", "first draw of a new year"},
        {111, "Wednesday February 28, 1996", "before the leap day"},
        {112, "Saturday March  2, 1996", "February 29, 1996 is counted"},
        {528, "Saturday February 26, 2000", "2000 is leap"},
        {529, "Wednesday March  1, 2000", "after February 29, 2000"},
        {230, "Saturday April 19, 1997", "last draw of the initial history"},
        {231, "Wednesday April 23, 1997", "the next draw"},
        {highestDatableIndex, "Wednesday February  5, 2623",
         "the highest 16-bit index: no overflow, and 2100, 2200, 2300, 2500 and 2600 not leap"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(drawDateText(row.index), row.text) << row.why;
    }
}

TEST(DrawDateText, GraphEndDateHasTwoBlanksAfterTheWeekday) {
    EXPECT_EQ(longDateText(dateOfDraw(230), WeekdayGap::twoBlanks), "Saturday  April 19, 1997");
    EXPECT_EQ(longDateText(dateOfDraw(0), WeekdayGap::twoBlanks), "Saturday  February  4, 1995");
}

// The bracket starts at the same place in each caption: a date of 26 characters is followed by
// four blanks, one of 23 by seven. The count is the index plus one, and 1 takes the singular.
TEST(DrawDateCaption, PaddedDateAndDrawCount) {
    EXPECT_EQ(drawDateCaption(0), "Saturday February  4, 1995    (1 Draw)");
    EXPECT_EQ(drawDateCaption(1), "Wednesday February  8, 1995   (2 Draws)");
    EXPECT_EQ(drawDateCaption(95), "Wednesday January  3, 1996    (96 Draws)");
    EXPECT_EQ(drawDateCaption(230), "Saturday April 19, 1997       (231 Draws)");
    // The longest date (28 characters) still gets one blank of padding.
    EXPECT_EQ(drawDateCaption(67), "Wednesday September 27, 1995  (68 Draws)");
}

TEST(CentredDateText, FiftyOrFiftyOneCharacters) {
    EXPECT_EQ(centredDateText("Saturday February  4, 1995"),
              std::string(12, ' ') + "Saturday February  4, 1995" + std::string(12, ' '));
    // An odd length cannot sit evenly in 50: 27 characters with 12 blanks on both sides make 51.
    EXPECT_EQ(centredDateText("Wednesday February  8, 1995").size(), 51u);
    EXPECT_EQ(centredDateText("Wednesday September 27, 1995").size(), 50u);
}

}  // namespace
}  // namespace duzor
