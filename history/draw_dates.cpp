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
