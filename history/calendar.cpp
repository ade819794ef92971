// The Gregorian calendar: leap years, month lengths, weekdays and day numbers. The day
// numbers count in eras of 400 years (146097 days), each starting on March 1, so that
// February's leap day comes last in its year.
#include "history/calendar.h"

namespace duzor {
namespace {

constexpr std::array<int, 13> monthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr long long daysInEra = 146097;
// Day 0 of the count below is March 1 of year 0; day number 0 is January 1, 1970.
constexpr long long marchFirstOfYear0 = 719468;

long long floorDivide(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : monthLengths[static_cast<std::size_t>(month)];
}

bool isCalendarDate(const CalendarDate& date) {
    return date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

long long dayNumber(const CalendarDate& date) {
    const long long year = date.month <= 2 ? date.year - 1LL : date.year;
    const long long era = floorDivide(year, 400);
    const long long yearOfEra = year - era * 400;
    const int shiftedMonth = date.month > 2 ? date.month - 3 : date.month + 9;  // March = 0
    const long long dayOfYear = (153 * shiftedMonth + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysInEra + dayOfEra - marchFirstOfYear0;
}

CalendarDate dateOfDayNumber(long long days) {
    const long long z = days + marchFirstOfYear0;
    const long long era = floorDivide(z, daysInEra);
    const long long dayOfEra = z - era * daysInEra;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;  // March = 0
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

int weekdayOfDayNumber(long long days) {
    const long long weekday = (days + 4) % 7;  // day 0 is a Thursday
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

int weekdayOf(const CalendarDate& date) {
    return weekdayOfDayNumber(dayNumber(date));
}

}  // namespace duzor
