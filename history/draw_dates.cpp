// The calendar date of a draw index and the date texts built from it.
#include "history/draw_dates.h"

#include <stdexcept>

#include "history/number_text.h"

namespace duzor {
namespace {

// Dates follow from day arithmetic: two draws make a week, so half the index gives the weeks and
// its parity picks the weekday, and drawIndexOfDay undoes the same sum. Day offsets count from
// firstDrawDay and go through the calendar functions. The texts build on each other:
// drawDateCaption uses drawDateText, which passes the result of dateOfDraw to longDateText, so an
// index out of range throws before any text is made.
constexpr std::string_view dayDigitText =
    " 1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";

// Saturday February 4, 1995, the day of draw 0.
constexpr long long firstDrawDay = 9165;  // dayNumber({1995, 2, 4})

}  // namespace

DrawDate dateOfDraw(int drawIndex) {
    if (drawIndex < 0 || drawIndex > highestDatableIndex) {
        throw std::out_of_range("dateOfDraw: draw index out of range");
    }
    const bool wednesday = drawIndex % 2 == 1;
    // Index 3 is odd, so 7 * 1 + 4 = 11 days: Wednesday February 15, 1995.
    const int days = 7 * (drawIndex / 2) + (wednesday ? 4 : 0);
    const CalendarDate date = dateOfDayNumber(firstDrawDay + days);
    return {weekdayNames[wednesday ? 3 : 6], date.month, date.day, date.year};
}

std::optional<int> daysSinceFirstDraw(int year, int month, int day) {
    const CalendarDate date{year, month, day};
    if (!isCalendarDate(date)) {
        return std::nullopt;
    }
    return static_cast<int>(dayNumber(date) - firstDrawDay);
}

int weekdayOfDay(int days) {
    return weekdayOfDayNumber(firstDrawDay + days);
}

std::optional<int> drawIndexOfDay(int days) {
    // Must come before the remainder: -7 % 7 is 0 and would yield index -2.
    if (days < 0) {
        return std::nullopt;
    }
    switch (days % 7) {
        case 0:
            return 2 * (days / 7);
        case 4:
            return 2 * (days / 7) + 1;
        default:
            return std::nullopt;
    }
}

std::string_view dayDigits(int day) {
    // Day 17 starts at offset 32. Day 0 would wrap to a huge offset, on which substr throws.
    return dayDigitText.substr(static_cast<std::size_t>(2 * day - 2), 2);
}

std::string longDateText(const DrawDate& date, WeekdayGap gap) {
    std::string text(date.weekdayName);
    text += gap == WeekdayGap::twoBlanks ? "  " : " ";
    text += monthNames[static_cast<std::size_t>(date.month)];
    text += ' ';
    text += dayDigits(date.day);
    text += ", ";
    text += integerText(date.year);
    return text;
}

std::string drawDateText(int drawIndex) {
    return longDateText(dateOfDraw(drawIndex));
}

std::string drawDateCaption(int drawIndex) {
    std::string caption = drawDateText(drawIndex);
    // The test keeps resize from cutting a longer text.
    if (caption.size() < 29) {
        caption.resize(29, ' ');
    }
    caption += " (";
    caption += integerText(drawIndex + 1);
    caption += drawIndex == 0 ? " Draw)" : " Draws)";
    return caption;
}

std::string centredDateText(std::string_view text) {
    std::string centred(text);
    while (centred.size() < 50) {
        // Each pass adds two characters, so 26 end at 50 but 27 at 51.
        centred = ' ' + centred + ' ';
    }
    return centred;
}

}  // namespace duzor
