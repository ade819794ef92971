#pragma once
// The date panel of the three date selection screens: the month calendar with the
// selected draw's day boxed in red, its long date and its six numbers. The month layout
// is a pure computation; the paint routines only turn it into primitives.

#include <array>

#include "history/draw_history.h"
#include "shell/shared_state.h"
#include "surface/drawing_surface.h"

namespace duzor {

inline constexpr int calendarRows = 6;     // r = 1..6
inline constexpr int calendarColumns = 7;  // q = 1..7, Sunday .. Saturday

// The days of one month as the calendar shows them: days[r][q] for r 1..6, q 1..7 is
// the day in that cell, or 0 for a blank cell. Row and column 0 are unused.
struct CalendarMonth {
    std::array<std::array<int, calendarColumns + 1>, calendarRows + 1> days{};
};

CalendarMonth calendarMonth(int month, int year);

// Where cell (r, q) is drawn: its box corners and the position of its text.
struct CalendarCell {
    Point boxFrom;
    Point boxTo;
    Point textAt;
};

CalendarCell calendarCell(int row, int column);

/// The six numbers the panel shows, in stored order: from twoYearTable row entryRow on the
/// entry path and from drawArchive otherwise; zeros where the selection names no stored draw.
Draw panelDraw(const SharedState& shared, const DrawHistory& history);

/// Sets drawDateText and drawDateCaption for selectedDraw: what the panel shows and what
/// the screens opened from it read. Called wherever selectedDraw changes.
void setDrawDateTexts(SharedState& shared);

/// The frame, heading, the prompt of the current screen state, the grid and the day
/// names; then refreshDatePanel.
void paintDatePanel(DrawingSurface& surface, const SharedState& shared, const DrawHistory& history);

/// The contents for selectedDraw: the centred date, the month caption, every cell box
/// (red for the draw's day), the day texts and the six numbers, from twoYearTable row
/// entryRow in states 7 and 13 and from drawArchive otherwise.
void refreshDatePanel(DrawingSurface& surface, const SharedState& shared,
                      const DrawHistory& history);

}  // namespace duzor
