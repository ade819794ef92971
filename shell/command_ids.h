#pragma once
// Every button and menu command number of the program, and the private redraw commands.
// Handlers name these constants; no handler compares against a bare number.

namespace duzor {

// Menu "About" and the help items.
inline constexpr int cmdAbout = 12;
inline constexpr int cmdHelpFrequencyAnalyzer = 109;
inline constexpr int cmdHelpRegressionAnalyzer = 110;
inline constexpr int cmdHelpConjunctionAnalyzer = 111;
inline constexpr int cmdHelpOverdueChart = 112;
inline constexpr int cmdHelpFrequencyChartMain = 113;
inline constexpr int cmdHelpPatterns = 114;
inline constexpr int cmdHelpEntryMain = 115;
inline constexpr int cmdHelpTrendGraphMain = 116;
inline constexpr int cmdHelpSkippingHabit = 117;
inline constexpr int cmdHelpRandomGenerator = 118;
inline constexpr int cmdHelpChance = 119;
inline constexpr int cmdHelpFrequencyChartDate = 1131;
inline constexpr int cmdHelpFrequencyChart = 1132;
inline constexpr int cmdHelpEntryDate = 1151;
inline constexpr int cmdHelpEntry = 1152;
inline constexpr int cmdHelpTrendGraphDate = 1161;
inline constexpr int cmdHelpTrendGraph = 1162;

// Menu "Time Period": period p is cmdPeriodMenuFirst + p - 1, p = 1..6.
inline constexpr int cmdPeriodMenuFirst = 101;
inline constexpr int cmdPeriodMenuLast = 106;
constexpr int cmdPeriodMenu(int period) {
    return cmdPeriodMenuFirst + period - 1;
}

// Menus "Go Back" and "Go Forward": 100, 200, 500 and 1000 draws.
inline constexpr int cmdGoBackFirst = 301;
inline constexpr int cmdGoBackLast = 304;
inline constexpr int cmdGoForwardFirst = 401;
inline constexpr int cmdGoForwardLast = 404;
/// Item `k` (0..3) of "Go Back" and of "Go Forward".
constexpr int cmdGoBack(int k) {
    return cmdGoBackFirst + k;
}
constexpr int cmdGoForward(int k) {
    return cmdGoForwardFirst + k;
}

// Menu "Number to Test": number n is cmdNumberToTestFirst + n - 1.
inline constexpr int cmdNumberToTestFirst = 601;
inline constexpr int cmdNumberToTestLast = 633;
constexpr int cmdNumberToTest(int number) {
    return cmdNumberToTestFirst + number - 1;
}

// Period buttons "2 Years" .. "6 Weeks": period p is cmdPeriodButtonFirst + p - 1.
inline constexpr int cmdPeriodButtonFirst = 717;
inline constexpr int cmdPeriodButtonLast = 721;

// Buttons of the main window.
inline constexpr int cmdLaunchFrequencyAnalyzer = 1000;
inline constexpr int cmdLaunchRegressionAnalyzer = 1001;
inline constexpr int cmdLaunchConjunctionAnalyzer = 1002;
inline constexpr int cmdLaunchOverdueChart = 1003;
inline constexpr int cmdLaunchFrequencyChartDate = 1004;
inline constexpr int cmdLaunchPatterns = 1005;
inline constexpr int cmdLaunchEntryDate = 1006;
inline constexpr int cmdLaunchTrendGraphDate = 1007;
inline constexpr int cmdLaunchSkippingHabit = 1008;
inline constexpr int cmdLaunchRandomGenerator = 1009;
inline constexpr int cmdExitProgram = 1010;

// Menu "Tools" of the main window.
inline constexpr int cmdLaunchChance = 1030;

// Buttons of the screens.
// "Save New Data and Exit", which the Enter New Data screen's own handler takes.
inline constexpr int cmdSaveEntry = 1011;
inline constexpr int cmdExitSecondLevel = 1012;
inline constexpr int cmdExit = 1013;
inline constexpr int cmdNumberDown = 1015;
inline constexpr int cmdNumberUp = 1016;
inline constexpr int cmdNewRandomSet = 1019;
inline constexpr int cmdOpenSecondLevel = 1020;
inline constexpr int cmdDrawBack = 1021;
inline constexpr int cmdDrawAhead = 1022;
inline constexpr int cmdEightDrawsBack = 1023;
inline constexpr int cmdEightDrawsAhead = 1024;
inline constexpr int cmdFirstEnteredDraw = 1025;
inline constexpr int cmdLastEnteredDraw = 1026;

// Private commands: partial redraws of the current screen, delivered synchronously.
inline constexpr int cmdRefreshDatePanel = 11115;
inline constexpr int cmdDrawPatternMap = 11116;
inline constexpr int cmdDrawSkippingTable = 11117;
inline constexpr int cmdToggleEntryNumber = 11118;

}  // namespace duzor
