// A screen's description in plain words.
#include "shell/screen_words.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "history/draw_dates.h"

namespace duzor {
namespace {

// The periods as the "Time Period" menu names them; [0] unused.
constexpr std::array<std::string_view, 7> periodNames{"",
                                                      "Past 2 Years",
                                                      "Past Year",
                                                      "Past 6 Months",
                                                      "Past 3 Months",
                                                      "Past 6 Weeks",
                                                      "Since February 4, 1995"};

}  // namespace

std::string periodInWords(int period) {
    return period >= 1 && period < static_cast<int>(periodNames.size())
               ? std::string(periodNames[static_cast<std::size_t>(period)])
               : std::string("no period");
}

std::string numberInWords(int number) {
    return "number " + std::to_string(number);
}

std::string dateInWords(int drawIndex) {
    if (drawIndex < 0 || drawIndex > highestDatableIndex) {
        return "no date";
    }
    std::string text = longDateText(dateOfDraw(drawIndex));
    text.erase(
        std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
        text.end());
    return text;
}

std::string numbersInWords(std::span<const std::uint8_t> numbers) {
    std::vector<int> sorted;
    for (const std::uint8_t n : numbers) {
        if (n != 0) {
            sorted.push_back(n);
        }
    }
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (const int n : sorted) {
        text += (text.empty() ? "" : ", ") + std::to_string(n);
    }
    return sorted.empty() ? "none" : text;
}

std::string selectionInWords(const SharedState& shared, int end) {
    return dateInWords(shared.selectedDraw) + " is selected, draw " +
           std::to_string(shared.selectedDraw + 1) + " of " + std::to_string(end) + ".";
}

}  // namespace duzor
