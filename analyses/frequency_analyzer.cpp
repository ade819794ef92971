// The Frequency Analyzer screen: how often each number was drawn in a recent period.
#include "analyses/frequency_analyzer.h"

#include "app/command_ids.h"

namespace duzor {

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(ScreenServices& services)
    : ScreenWindow(services, {"Frequency Analyzer", ScreenState::frequencyAnalyzer, "menu1",
                              periodButtonRow(), WindowFrame::screen}) {
    shared().screenState = ScreenState::frequencyAnalyzer;
    shared().selectedPeriod = 1;
}

}  // namespace duzor
