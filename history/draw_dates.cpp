// The calendar date of a draw index and the date texts built from it.
#include "history/draw_dates.h"

#include <stdexcept>

#include "history/number_text.h"

namespace duzor {
namespace {

constexpr std::string_view dayDigitText =
    " 1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";

constexpr int daysInEightYears = 2922;
constexpr int daysInFourYears = 1461;

}  // namespace

DrawDate dateOfDraw(int drawIndex) {
    if (drawIndex < 0 || drawIndex > highestDatableIndex) {
        throw std::out_of_range("dateOfDraw: draw index out of range");
    }
    // Day 1 is February 1 of `year`. 32 bits hold the day count of every 16-bit index.
    std::int32_t day = 7 * (drawIndex / 2) + 4;
    int month = 2;
    int year = 1995;
    std::string_view weekday = weekdayNames[6];
    if (drawIndex % 2 == 1) {
        weekday = weekdayNames[3];
        day += 4;
    }
    while (day > daysInEightYears) {
        day -= daysInEightYears;
        year += 8;
    }
    while (day > daysInFourYears) {
        day -= daysInFourYears;
        year += 4;
    }
    std::array<int, 13> monthLength{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Each pass sets February first, so its length is always current when compared.
    do {
        monthLength[2] = (year - 1984) % 4 == 0 ? 29 : 28;
        if (day > monthLength[static_cast<std::size_t>(month)]) {
            day -= monthLength[static_cast<std::size_t>(month)];
            ++month;
        }
        if (month > 12) {
            month = 1;
            ++year;
            monthLength[2] = 28;
        }
    } while (day > monthLength[static_cast<std::size_t>(month)]);
    return {weekday, month, static_cast<int>(day), year};
}

namespace {

// Days since March 1 of year 0 of the proleptic Gregorian calendar (the year counted from
// March, so that February's leap day comes last).
long long civilDayNumber(long long year, int month, int day) {
    if (month <= 2) {
        --year;
    }
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    const long long dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

bool isLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::optional<int> daysSinceFirstDraw(int year, int month, int day) {
    static constexpr std::array<int, 13> length{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) {
        return std::nullopt;
    }
    const int monthLength =
        month == 2 && isLeapYear(year) ? 29 : length[static_cast<std::size_t>(month)];
    if (day > monthLength) {
        return std::nullopt;
    }
    return static_cast<int>(civilDayNumber(year, month, day) - civilDayNumber(1995, 2, 4));
}

int weekdayOfDay(int days) {
    return ((days % 7) + 7 + 6) % 7;  // day 0 is a Saturday
}

std::optional<int> drawIndexOfDay(int days) {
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
        centred = ' ' + centred + ' ';
    }
    return centred;
}

}  // namespace duzor
