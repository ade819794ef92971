// The Conjunction Analyzer screen: how often each number came up with a chosen number.
#include "analyses/conjunction_analyzer.h"

#include "app/command_ids.h"

namespace duzor {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(ScreenServices& services)
    : ScreenWindow(services, {"Conjunction Analyzer", ScreenState::conjunctionAnalyzer, "menu3",
                              periodButtonRow(), WindowFrame::screen}) {
    shared().screenState = ScreenState::conjunctionAnalyzer;
    shared().selectedPeriod = 1;
    shared().clickX = 1000;
}

}  // namespace duzor
