// The calendar against the standard library's: every day of four thousand years, the leap
// years of the century rules, and the dates that do not exist.
#include "history/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace duzor {
namespace {

// Walks day by day from 1601 years before year 0 to the end of 2500 and compares each conversion
// with std::chrono, then checks chosen leap years and impossible dates by hand. Day numbers count
// from 1 January 1970, as sys_days does, so both sides share one number without an offset. Each
// day is turned into a date and back, which shows that the two conversions are inverse as well as
// right.
TEST(Calendar, AgreesWithTheStandardCalendarDayByDay) {
    using namespace std::chrono;
    // From before year 0 (the eras run backwards there) to past 2400.
    const long long first = sys_days{year{-1601} / January / 1}.time_since_epoch().count();
    const long long final = sys_days{year{2500} / December / 31}.time_since_epoch().count();
    for (long long n = first; n <= final; ++n) {
        const sys_days day{days{n}};
        const year_month_day expected{day};
        const CalendarDate date = dateOfDayNumber(n);
        const CalendarDate wanted{static_cast<int>(expected.year()),
                                  static_cast<int>(static_cast<unsigned>(expected.month())),
                                  static_cast<int>(static_cast<unsigned>(expected.day()))};
        // Assertions that stop the test are used because one wrong rule would otherwise fail on a
        // great many of the days that follow.
        ASSERT_EQ(date, wanted) << "day " << n;
        ASSERT_EQ(dayNumber(date), n);
        ASSERT_TRUE(isCalendarDate(date));
        // Weekdays follow c_encoding, where Sunday is 0 and Saturday 6.
        ASSERT_EQ(weekdayOfDayNumber(n), static_cast<int>(weekday{day}.c_encoding())) << n;
        // Month lengths and leap years need checking only once a month, so this runs on the first
        // day.
        if (date.day == 1) {
            const year_month_day_last end{expected.year() / expected.month() / last};
            ASSERT_EQ(daysInMonth(date.year, date.month),
                      static_cast<int>(static_cast<unsigned>(end.day())));
            ASSERT_EQ(isLeapYear(date.year), expected.year().is_leap());
            ASSERT_EQ(weekdayOf(date), weekdayOfDayNumber(n));
        }
    }
}

TEST(Calendar, CenturiesAreLeapOnlyWhenDivisibleBy400) {
    struct Case {
        int year;
        bool leap;
    };
    // Year 0 is divisible by 400 and so a leap year. -100 is divisible by 100 but not by 400, and
    // checks that the rule also holds for negative remainders.
    for (const Case c : {Case{1900, false},
                         {1996, true},
                         {1997, false},
                         {2000, true},
                         {2100, false},
                         {2400, true},
                         {0, true},
                         {-100, false}}) {
        EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
}

TEST(Calendar, DatesThatDoNotExistAreNoCalendarDates) {
    // Each date breaks one limit: the month, the day, a 30-day month, or February. 2100 is a
    // common year despite being divisible by 4, and even the leap year 2000 has no 30 February.
    for (const CalendarDate date : {CalendarDate{1997, 0, 1},
                                    {1997, 13, 1},
                                    {1997, 1, 0},
                                    {1997, 1, 32},
                                    {1997, 4, 31},
                                    {1997, 2, 29},
                                    {2100, 2, 29},
                                    {2000, 2, 30}}) {
        EXPECT_FALSE(isCalendarDate(date)) << date.year << "-" << date.month << "-" << date.day;
    }
    // A month that does not exist has no days, so the length is 0.
    EXPECT_EQ(daysInMonth(1997, 13), 0);
    EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
    // 25 years of 365 days and 6 leap days make 9131 for 1 January 1995; 31 days of January and 3
    // more give 9165.
    EXPECT_EQ(dayNumber({1995, 2, 4}), 9165);  // the day of the first draw
}

}  // namespace
}  // namespace duzor
