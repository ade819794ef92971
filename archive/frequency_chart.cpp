// The Frequency Chart screen: the number counts of the whole history up to a chosen draw.
#include "archive/frequency_chart.h"

#include "app/command_ids.h"

namespace duzor {

FrequencyChartWindow::FrequencyChartWindow(ScreenServices& services)
    : ScreenWindow(services, {"Frequency Chart",
                              ScreenState::frequencyChart,
                              "menu_1",
                              {{cmdExitSecondLevel, "Exit", 433, 396, 200, 40}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::frequencyChart;
}

}  // namespace duzor
