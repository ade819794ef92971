// The 'OVERDUE' Chart screen: a 0-to-10 overdue rating of every number.
#include "analyses/overdue_chart.h"

#include "app/command_ids.h"

namespace duzor {

OverdueChartWindow::OverdueChartWindow(ScreenServices& services)
    : ScreenWindow(services, {"'OVERDUE' Chart",
                              ScreenState::overdueChart,
                              "menu4",
                              {{cmdExit, "Exit", 7, 395, 625, 40}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::overdueChart;
    shared().selectedPeriod = 1;
}

}  // namespace duzor
