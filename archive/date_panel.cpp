// The date panel: the month layout, the frame and the contents redrawn after every
// change of the selected draw.
#include "archive/date_panel.h"

#include <string>
#include <string_view>

#include "history/draw_dates.h"
#include "history/number_text.h"

namespace duzor {
namespace {

// Draws the calendar, date and numbers of the draw selected in SharedState. paintDatePanel lays
// down the parts that stay put and ends in refreshDatePanel, which can also run alone after a
// change of selection. There, selectedDraw becomes a date, calendarMonth places that month's days
// and calendarCell gives their positions, while panelDraw fetches the numbers. The refresh clears
// nothing first, so what it draws must cover what the last selection left: texts carry blanks and
// every cell is redrawn. Only setDrawDateTexts writes to the shared state.
struct Prompt {
    int x = 0;
    std::string_view text;
};

// The prompt of the date screen of `state` and of the screen opened from it.
Prompt promptOf(ScreenState state) {
    // The shorter a prompt, the further right its x, which keeps it roughly centred in the
    // right-hand frame. Other states get an empty text, and paintDatePanel then draws no prompt.
    switch (state) {
        case ScreenState::frequencyChartDate:
        case ScreenState::frequencyChart:
            return {330, "Select End-Date for the Chart using Calendar"};
        case ScreenState::entryDate:
        case ScreenState::drawEntry:
            return {350, "Please use Calendar to Select the Date"};
        case ScreenState::trendGraphDate:
        case ScreenState::trendGraph:
            return {324, "Select Start-Date for the Graph using Calendar"};
        default:
            return {};
    }
}

bool onEntryPath(ScreenState state) {
    return state == ScreenState::entryDate || state == ScreenState::drawEntry;
}

}  // namespace

Draw panelDraw(const SharedState& shared, const DrawHistory& history) {
    if (onEntryPath(shared.screenState)) {
        // Row spareRow is accepted: it stands for the next draw, which has no place in the archive
        // yet. That is why the entry path reads the table by entryRow and not the archive by
        // selectedDraw.
        if (shared.entryRow < 1 || shared.entryRow > spareRow) {
            return {};
        }
        return history.twoYearTable()[static_cast<std::size_t>(shared.entryRow)];
    }
    if (shared.selectedDraw < 0 || shared.selectedDraw >= history.drawCount()) {
        return {};
    }
    return history.drawArchive()[static_cast<std::size_t>(shared.selectedDraw)];
}

namespace {

std::string monthCaption(int month, int year) {
    std::string caption(monthNames[static_cast<std::size_t>(month)]);
    caption += "  ";
    caption += integerText(year);
    // Blanks go on in pairs, so the name stays in the middle and a shorter caption covers a longer
    // one. A caption of 10 characters ends at 30, one of 9 at 31.
    while (caption.size() < 30) {
        caption = ' ' + caption + ' ';
    }
    return caption;
}

}  // namespace

CalendarMonth calendarMonth(int month, int year) {
    const int first = weekdayOf({year, month, 1}) + 1;  // 1 Sunday .. 7 Saturday
    const int length = daysInMonth(year, month);
    CalendarMonth layout;
    for (int r = 1; r <= calendarRows; ++r) {
        for (int q = 1; q <= calendarColumns; ++q) {
            // Day 1 falls in row 1 at column q = first. For a month that begins on a Wednesday,
            // first is 4: row 1, column 4 gives 7 + 4 - 4 - 6 = 1, and column 3 gives 0, a blank.
            // Six rows are enough even when first is 7, as the last cell then reaches 36.
            const int k = 7 * r + q - first - 6;
            layout.days[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)] =
                k >= 1 && k <= length ? k : 0;
        }
    }
    return layout;
}

CalendarCell calendarCell(int row, int column) {
    // Boxes sit just inside the grid lines of paintDatePanel: cell (1, 1) spans x 25 to 54 between
    // the lines at 20 and 60. Change both together.
    return {{40 * column - 15, 36 * row + 55},
            {40 * column + 14, 36 * row + 80},
            {40 * column - 12, 36 * row + 60}};
}

// The panel works out its date afresh, but the entry screen prints drawDateText as stored, so
// skipping this call after a new selection would leave the old date there.
void setDrawDateTexts(SharedState& shared) {
    shared.drawDateText = longDateText(dateOfDraw(shared.selectedDraw));
    shared.drawDateCaption = drawDateCaption(shared.selectedDraw);
}

void paintDatePanel(DrawingSurface& surface, const SharedState& shared,
                    const DrawHistory& history) {
    surface.drawBox({1, 1}, {636, 438}, 3, colour::red);
    surface.drawBox({5, 5}, {313, 434}, 3, colour::magenta);
    surface.drawBox({313, 5}, {632, 434}, 3, colour::magenta);
    surface.putText({340, 60}, "Zentrova 'Duzor 6/33' Numbers Drawn on:", colour::navy);
    if (const Prompt prompt = promptOf(shared.screenState); !prompt.text.empty()) {
        surface.putText({prompt.x, 276}, prompt.text, colour::navy);
    }
    const Pen gridPen = solidPen(2, colour::blue);
    for (int i = -1; i <= 7; ++i) {
        const int x = 40 * i + 20;
        // The outer verticals start at 14 to enclose the caption row; the inner ones start at 50,
        // below it. At i = -1 only the top horizontal is drawn, at y 14.
        if (i == 0 || i == 7) {
            surface.drawLine({x, 14}, {x, 301}, gridPen);
        } else if (i >= 1 && i <= 6) {
            surface.drawLine({x, 50}, {x, 300}, gridPen);
            surface.drawBox({48 * i + 287, 158}, {48 * i + 324, 194}, 3, colour::magenta);
        }
        surface.drawLine({21, 36 * i + 50}, {300, 36 * i + 50}, gridPen);
    }
    for (int i = 0; i <= 6; ++i) {
        surface.putText({40 * i + 27, 60}, weekdayNames[static_cast<std::size_t>(i)].substr(0, 3),
                        colour::yellow);
    }
    refreshDatePanel(surface, shared, history);
}

void refreshDatePanel(DrawingSurface& surface, const SharedState& shared,
                      const DrawHistory& history) {
    const DrawDate date = dateOfDraw(shared.selectedDraw);
    surface.putText({320, 96}, centredDateText(longDateText(date)), colour::yellow);
    surface.putText({82, 24}, monthCaption(date.month, date.year), colour::black);

    const CalendarMonth month = calendarMonth(date.month, date.year);
    for (int r = 1; r <= calendarRows; ++r) {
        for (int q = 1; q <= calendarColumns; ++q) {
            const int day = month.days[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)];
            const CalendarCell cell = calendarCell(r, q);
            // Every box is drawn, so the previous selection's red box is erased.
            surface.drawBox(cell.boxFrom, cell.boxTo, 3,
                            day == date.day ? colour::red : colour::lightGrey);
            // Five blanks for a blank cell overwrite the previous month's digits.
            const std::string text =
                day == 0 ? std::string(5, ' ') : ' ' + std::string(dayDigits(day)) + ' ';
            surface.putText(cell.textAt, text, colour::black);
        }
    }

    const Draw numbers = panelDraw(shared, history);
    for (int j = 1; j <= numbersPerDraw; ++j) {
        surface.putText({48 * j + 294, 168}, ' ' + integerText(numbers.number(j), 2) + ' ',
                        colour::blue);
    }
}

}  // namespace duzor
