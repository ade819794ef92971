#pragma once
// The one calendar of the program, the Gregorian one (leap years every four years, but not
// in the years of a century unless divisible by 400): the names of the months and the
// weekdays, month lengths, leap years, weekdays, and day numbers to count days between
// dates. Draw dates, import dates and the calendar panel all use it.

#include <array>
#include <string_view>

namespace duzor {

// Weekday names, index 0 Sunday .. 6 Saturday; the calendar header uses their first
// three letters.
inline constexpr std::array<std::string_view, 7> weekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Month names, index 1..12; [0] unused.
inline constexpr std::array<std::string_view, 13> monthNames{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

bool isLeapYear(int year);

/// The days of `month` (1..12) in `year`; 0 for a month outside 1..12.
int daysInMonth(int year, int month);

/// True when `date` names a day of the calendar (no month 13, no February 30).
bool isCalendarDate(const CalendarDate& date);

/// The day number of `date`: days since Thursday January 1, 1970 (negative before it).
/// `date` is a calendar date.
long long dayNumber(const CalendarDate& date);

/// The date of day number `days`; the inverse of dayNumber.
CalendarDate dateOfDayNumber(long long days);

/// The weekday of day number `days`, 0 Sunday .. 6 Saturday.
int weekdayOfDayNumber(long long days);

/// The weekday of `date`, 0 Sunday .. 6 Saturday.
int weekdayOf(const CalendarDate& date);

}  // namespace duzor
