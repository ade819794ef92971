#pragma once
// The resources of the Regression Analyzer: its menu ("Number to Test", Help), the help
// dialog that its Help item opens, and the file of figures it exports (--export-stats).

#include <array>

#include "analyses/regression_analyzer.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"
#include "shell/shared_menus.h"

namespace duzor {

inline constexpr std::array<DialogControl, 8> regressionAnalyzerHelpControls{{
    {ControlKind::text,
     {6, 3, 264, 9},
     "Analyze Frequency and Regression of Drawings during Indicated Period of Time."},
    {ControlKind::text,
     {6, 16, 254, 18},
     "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected "
     "Frequency in Brackets) of Drawing for Indicated Number."},
    {ControlKind::text, {6, 35, 167, 9}, "Each Color is attributed to a Particular Time-Period."},
    {ControlKind::text,
     {6, 45, 259, 18},
     "Positive Regression Factor means Increasing the Number Drawing Frequency during Tested "
     "Time-Period, Negative means Decreasing."},
    {ControlKind::text,
     {6, 64, 265, 27},
     "Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual "
     "Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in "
     "Percents. The Best Possible Correlation = 1 or -1 (100 %)."},
    {ControlKind::text,
     {6, 92, 244, 18},
     "Graphic Representation of Regression for Particular Time-Period is shown on Graph as a "
     "Colored Line. Vertical Lines show Actual Drawings."},
    {ControlKind::text,
     {6, 113, 250, 18},
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {ControlKind::okButton, {117, 130, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition regressionAnalyzerHelp{
    "DIALOG_2", "Regression Analyses Help", {22, 14, 274, 151}, regressionAnalyzerHelpControls};

inline constexpr std::array<MenuItem, 1> regressionAnalyzerHelpItems{
    {{"Regression Analyzer Help", cmdHelpRegressionAnalyzer, {}, &regressionAnalyzerHelp}}};
inline constexpr std::array<MenuItem, 2> regressionAnalyzerMenuPopups{
    {numberToTestPopup, {"Help", 0, regressionAnalyzerHelpItems}}};
inline constexpr MenuDefinition regressionAnalyzerMenu{"menu2", regressionAnalyzerMenuPopups};

inline constexpr std::array<FigureFile, 1> regressionAnalyzerFigures{
    {{"regression-analyzer.csv", regressionAnalyzerCsv}}};

}  // namespace duzor
