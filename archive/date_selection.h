#pragma once
// The three date selection screens (states 5, 7 and 8): a calendar panel and the buttons
// that walk through the history before the chart, graph or entry screen opens.

#include "shell/window_types.h"

namespace duzor {

class DateSelectionWindow final : public ScreenWindow {
  public:
    /// The identity's state is frequencyChartDate, entryDate or trendGraphDate.
    DateSelectionWindow(ScreenServices& services, const ScreenIdentity& identity);

    /// The date panel, frame and contents.
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    /// cmdRefreshDatePanel redraws the panel's contents for the new selection.
    void privateCommand(int command, DrawingSurface& surface) const override;
};

}  // namespace duzor
