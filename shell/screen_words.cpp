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

// The range test comes before the cast: a negative period turned into a size_t would index far
// past the array, and 0 would pick its empty entry.
std::string periodInWords(int period) {
    return period >= 1 && period < static_cast<int>(periodNames.size())
               ? std::string(periodNames[static_cast<std::size_t>(period)])
               : std::string("no period");
}

std::string numberInWords(int number) {
    return "number " + std::to_string(number);
}

std::string dateInWords(int drawIndex) {
    // Both ends are accepted, so only indexes from 0 to highestDatableIndex reach dateOfDraw.
    if (drawIndex < 0 || drawIndex > highestDatableIndex) {
        return "no date";
    }
    return trimmed(longDateText(dateOfDraw(drawIndex)));
}

std::string numbersInWords(std::span<const std::uint8_t> numbers) {
    // The span is read-only, so the numbers are copied before sorting. Duplicates stay: {10, 0, 7,
    // 7} gives "7, 7, 10".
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
    // selectedDraw counts from 0 and is shown from 1, while `end` is printed as given: index 4
    // with end 231 reads "draw 5 of 231."
    return dateInWords(shared.selectedDraw) + " is selected, draw " +
           std::to_string(shared.selectedDraw + 1) + " of " + std::to_string(end) + ".";
}

// Unlike numbersInWords this keeps the order of the span. Zeros are passed over, so {10, 0, 7, 0,
// 0, 0} reads "10, 7".
std::string drawInWords(std::span<const std::uint8_t> numbers) {
    std::string text;
    for (const std::uint8_t n : numbers) {
        if (n != 0) {
            text += (text.empty() ? "" : ", ") + std::to_string(n);
        }
    }
    return text.empty() ? "not entered" : text;
}

std::string numberFiguresInWords(std::span<const std::string> values, int leftOut) {
    std::string text;
    // The index is the number itself, so the walk starts at 1. That is also why a leftOut of 0
    // omits nothing.
    for (std::size_t n = 1; n < values.size(); ++n) {
        if (static_cast<int>(n) != leftOut) {
            text += (text.empty() ? "" : ", ") + std::to_string(n) + ": " + values[n];
        }
    }
    return text;
}

std::string numberCountsInWords(std::span<const int> counts, int leftOut) {
    // Entry 0 is converted too, so that values[n] still belongs to number n.
    std::vector<std::string> values;
    values.reserve(counts.size());
    for (const int count : counts) {
        values.push_back(std::to_string(count));
    }
    return numberFiguresInWords(values, leftOut);
}

std::string trimmed(std::string_view text) {
    std::string read;
    for (const char c : text) {
        // A blank is kept only after a kept non-blank, which drops leading and repeated ones. At
        // most one can remain at the end, and it is removed after the loop. Tabs count as ordinary
        // characters.
        if (c != ' ' || (!read.empty() && read.back() != ' ')) {
            read += c;
        }
    }
    if (!read.empty() && read.back() == ' ') {
        read.pop_back();
    }
    return read;
}

std::string timesInWords(int count) {
    // Zero takes the plural: "0 times".
    return std::to_string(count) + (count == 1 ? " time" : " times");
}

}  // namespace duzor
