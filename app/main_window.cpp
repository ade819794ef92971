// The main window: its title, menu and the eleven buttons in creation order.
#include "app/main_window.h"

#include "shell/command_ids.h"

namespace duzor {

MainWindow::MainWindow(ScreenServices& services)
    : AnalyzerWindow(services,
                     {"Zentrova 'Duzor 6/33' Analyzer",
                      ScreenState::main,
                      "menum",
                      {{cmdLaunchFrequencyAnalyzer, "Frequency Analyses", 10, 260, 229, 35},
                       {cmdLaunchRegressionAnalyzer, "Regression Analyses", 30, 295, 229, 35},
                       {cmdLaunchConjunctionAnalyzer, "Conjunction Analyses", 50, 330, 229, 35},
                       {cmdLaunchOverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
                       {cmdLaunchFrequencyChartDate, "Frequency Chart", 90, 400, 229, 35},
                       {cmdLaunchPatterns, "Patterns", 399, 260, 229, 35},
                       {cmdLaunchSkippingHabit, "Skipping Habit Table", 379, 295, 229, 35},
                       {cmdLaunchTrendGraphDate, "Archives and Trend Analyses", 359, 330, 229, 35},
                       {cmdLaunchEntryDate, "Enter New or Change Old Data", 339, 365, 229, 35},
                       {cmdLaunchRandomGenerator, "Random Generator", 319, 400, 229, 35},
                       {cmdExitProgram, "Exit Program", 259, 260, 120, 70}},
                      WindowFrame::main}) {}

void MainWindow::paint(DrawingSurface& surface) {
    surface.copyBitmap(logoPosition, Bitmap::logo);
}

}  // namespace duzor
