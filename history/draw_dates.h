#pragma once
// The calendar date of a draw index (two draws a week, Saturday and Wednesday, from
// Saturday February 4, 1995) and the date texts built from it: the long date, the
// Trend Graph's "To:" variant, the caption with the draw count, the centred date.

#include <optional>
#include <string>
#include <string_view>

#include "history/calendar.h"

namespace duzor {

// The highest draw index a date is computed for: the draw index is a 16-bit value.
inline constexpr int highestDatableIndex = 65535;

struct DrawDate {
    std::string_view weekdayName;  // "Saturday" or "Wednesday"
    int month = 1;                 // 1..12
    int day = 1;                   // 1..31
    int year = 1995;
    friend bool operator==(const DrawDate&, const DrawDate&) = default;
};

/// The date of draw `drawIndex`, 7 days after the draw two before it (Saturday February 4,
/// 1995 for 0, Wednesday February 8 for 1). Throws std::out_of_range for an index outside
/// 0..highestDatableIndex.
DrawDate dateOfDraw(int drawIndex);

/// The days from Saturday February 4, 1995 to the Gregorian date year-month-day
/// (negative before it); nothing when no such date exists (month 13, February 30).
std::optional<int> daysSinceFirstDraw(int year, int month, int day);

/// The weekday (0 Sunday .. 6 Saturday) of the day `days` after February 4, 1995.
int weekdayOfDay(int days);

/// The draw index of the day `days` after February 4, 1995: nothing for a day before it
/// or a day that is not a Saturday or a Wednesday. The inverse of dateOfDraw.
std::optional<int> drawIndexOfDay(int days);

/// The two characters of day `day` (1..31) in the day-digit text: " 4", "17".
std::string_view dayDigits(int day);

// What stands between the weekday name and the month name of a long date.
enum class WeekdayGap { oneBlank, twoBlanks };

/// "Saturday February  4, 1995": weekday, month, the day in two characters, year. With
/// WeekdayGap::twoBlanks it is the Trend Graph's "To:" date, "Saturday  April 19, 1997".
std::string longDateText(const DrawDate& date, WeekdayGap gap = WeekdayGap::oneBlank);

/// The long date of draw `drawIndex` (what the date panel leaves in drawDateText).
std::string drawDateText(int drawIndex);

/// The long date padded with blanks to 29 characters, then " (", the draw count up to
/// this draw and " Draw)" for index 0 or " Draws)" otherwise.
std::string drawDateCaption(int drawIndex);

/// `text` with one blank put on each side until it has at least 50 characters.
std::string centredDateText(std::string_view text);

}  // namespace duzor
