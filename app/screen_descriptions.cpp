// The screens in words.
#include "app/screen_descriptions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "archive/draw_entry.h"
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

// Only periods 1 to 6 reach the table, so 6 gives "Since February 4, 1995" while 0, 7 and negative
// values give "no period". The range is tested before the cast, because a negative period would
// otherwise turn into a huge index.
std::string periodName(int period) {
    return period >= 1 && period < static_cast<int>(periodNames.size())
               ? std::string(periodNames[static_cast<std::size_t>(period)])
               : std::string("no period");
}

// The sentences for the tested number share this wording, so 7 reads "number 7" in each of them.
std::string number(int n) {
    return "number " + std::to_string(n);
}

// The long date of a draw in plain words ("Saturday February 4, 1995"), or a note where
// the index has no date.
std::string dateInWords(int drawIndex) {
    // Draw indexes start at 0. An empty history makes describeWindow pass drawCount() - 1 = -1,
    // which ends here as "no date" and never reaches dateOfDraw.
    if (drawIndex < 0 || drawIndex > highestDatableIndex) {
        return "no date";
    }
    std::string text = longDateText(dateOfDraw(drawIndex));
    // Keeps the first blank of each run and drops the rest, so "February  4" becomes "February 4".
    // The predicate holds only for two blanks, so doubled letters and digits stay as they are.
    text.erase(
        std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
        text.end());
    return text;
}

// Works on a sorted copy, so the caller's order is untouched. Unused places hold 0 and are left
// out: {12, 0, 5} gives "5, 12", and a set of zeros gives "none".
std::string numberList(std::span<const std::uint8_t> numbers) {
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

// The selected index counts from 0 but is spoken from 1, so index 0 with an end of 10 reads "draw
// 1 of 10".
std::string selection(const SharedState& s, int end) {
    return dateInWords(s.selectedDraw) + " is selected, draw " +
           std::to_string(s.selectedDraw + 1) + " of " + std::to_string(end) + ".";
}

}  // namespace

// Picks the sentence by the window's screen state and fills it from the shared state and the
// history; nothing is changed. Each case returns, so a new state needs a case of its own to say
// more than its title.
std::string describeWindow(const AnalyzerWindow& window, const SharedState& s,
                           const DrawHistory& history) {
    const std::string title(window.title());
    switch (window.screenState()) {
        case ScreenState::main:
            return title + ": " + std::to_string(history.drawCount()) +
                   " draws recorded, the last on " + dateInWords(history.drawCount() - 1) +
                   ". Ten buttons open the screens; Exit Program ends the program.";
        case ScreenState::frequencyAnalyzer:
            return title + ": how often each number was drawn, " + periodName(s.selectedPeriod) +
                   ".";
        case ScreenState::regressionAnalyzer:
            return title + ": the trend of " + number(s.testedNumber) +
                   " over the five periods, with its regression lines.";
        case ScreenState::conjunctionAnalyzer:
            return title + ": how often each number came up together with " +
                   number(s.testedNumber) + ", " + periodName(s.selectedPeriod) + ".";
        case ScreenState::overdueChart:
            return title +
                   ": the overdue rating, 0 to 10, of every number over the last two "
                   "years.";
        case ScreenState::patterns:
            return title + ": " + number(s.testedNumber) +
                   " marked in every draw of the last two years.";
        case ScreenState::skippingHabit:
            return title + ": how many draws " + number(s.testedNumber) + " skips, " +
                   periodName(s.selectedPeriod) + ".";
        case ScreenState::randomGenerator:
            return title + ": six random numbers, " + numberList(s.randomNumbers) + ".";
        // Both date screens read the same selection and end, so they share one sentence and differ
        // only in the title.
        case ScreenState::frequencyChartDate:
        case ScreenState::trendGraphDate:
            return title + ": " + selection(s, s.selectionEnd);
        case ScreenState::entryDate:
            return title + ": " + dateInWords(s.selectedDraw) +
                   (s.entryRow == spareRow ? " is selected, the next draw, not yet entered."
                                           : " is selected.");
        case ScreenState::frequencyChart:
            return title + ": how often each number was drawn from " + dateInWords(0) + " to " +
                   dateInWords(s.selectedDraw) + ".";
        case ScreenState::trendGraph:
            return title + ": the trend of " + number(s.testedNumber) + " from " +
                   dateInWords(s.selectedDraw) + ".";
        case ScreenState::drawEntry: {
            // The chosen numbers live in the entry window, not in the shared state, hence the
            // cast. If the window is of another class the cast gives null and the text says
            // "none", just as for an entry without numbers.
            const auto* entry = dynamic_cast<const DrawEntryWindow*>(&window);
            return title + ": the numbers of " + dateInWords(s.selectedDraw) +
                   "; chosen: " + (entry != nullptr ? numberList(entry->entryNumbers()) : "none") +
                   ".";
        }
    }
    // Reached by states without a case above, such as the chance screen, which is described by its
    // title alone.
    return title + ".";
}

}  // namespace duzor
