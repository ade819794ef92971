#pragma once
// The resources of the Frequency Chart and of its date screen "Frequency Chart - Select
// Date": the date screen's help in the main window's Help popup, the date screen's menu
// ("Go Back", "Go Forward", Help) and the chart's, the help dialogs their Help items open,
// and the file of figures the chart exports (--export-stats).

#include <array>

#include "analyses/chance_overlay.h"
#include "archive/frequency_chart.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"
#include "shell/shared_menus.h"

namespace duzor {

// Opened from the main window's Help popup.
inline constexpr std::array<DialogControl, 3> frequencyChartMainHelpControls{{
    {ControlKind::text,
     {6, 3, 175, 18},
     "Analyze Number of Times Numbers were drawn from Saturday February 4, 1995 to Selected Date."},
    {ControlKind::text,
     {6, 25, 185, 9},
     "First select End-Date for the Chart, then View the Chart."},
    {ControlKind::okButton, {73, 35, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition frequencyChartMainHelp{
    "DIALOG_5", "Frequency Chart Help", {67, 14, 187, 56}, frequencyChartMainHelpControls};

inline constexpr std::array<DialogControl, 7> frequencyChartDateHelpControls{{
    {ControlKind::text,
     {6, 3, 172, 18},
     "Analyze Number of Times Numbers were drawn from Saturday February 4, 1995 to Selected Date."},
    {ControlKind::text, {6, 23, 118, 9}, "First select End-Date for the Chart."},
    {ControlKind::text, {6, 35, 53, 9}, "To select Date:"},
    {ControlKind::text,
     {12, 47, 169, 27},
     "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back "
     "or Forward, or/and"},
    {ControlKind::text,
     {12, 73, 178, 36},
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead,8 Draws Ahead, to First Entered Draw (Saturday February 4, 1995), or to Last Entered "
     "Draw."},
    {ControlKind::text,
     {6, 115, 169, 18},
     "When Date is selected click on 'View Chart' Button to View the Chart."},
    {ControlKind::okButton, {75, 131, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition frequencyChartDateHelp{"DIALOG_5a",
                                                         "Frequency Chart - Select Date Help",
                                                         {65, 14, 191, 150},
                                                         frequencyChartDateHelpControls};

inline constexpr std::array<MenuItem, 1> frequencyChartDateHelpItems{
    {{"Frequency Chart - Select Date Help",
      cmdHelpFrequencyChartDate,
      {},
      &frequencyChartDateHelp}}};
inline constexpr std::array<MenuItem, 3> frequencyChartDateMenuPopups{
    {goBackPopup, goForwardPopup, {"Help", 0, frequencyChartDateHelpItems}}};
inline constexpr MenuDefinition frequencyChartDateMenu{"menu5", frequencyChartDateMenuPopups};

inline constexpr std::array<DialogControl, 4> frequencyChartHelpControls{{
    {ControlKind::text,
     {6, 3, 136, 27},
     "Analyze Number of Times Numbers were drawn from Saturday February 4, 1995 to Selected Date."},
    {ControlKind::text,
     {6, 32, 130, 18},
     "To change to Bonus Numbers Included or Excluded press Appropriate Button."},
    {ControlKind::text, {6, 52, 130, 36}, chanceOverlayBarChartHelp},
    {ControlKind::okButton, {51, 90, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition frequencyChartHelp{
    "DIALOG_5b", "Frequency Chart Help", {92, 14, 142, 109}, frequencyChartHelpControls};

inline constexpr std::array<MenuItem, 1> frequencyChartHelpItems{
    {{"Frequency Chart Help", cmdHelpFrequencyChart, {}, &frequencyChartHelp}}};
inline constexpr std::array<MenuItem, 1> frequencyChartMenuPopups{
    {{"Help", 0, frequencyChartHelpItems}}};
inline constexpr MenuDefinition frequencyChartMenu{"menu_1", frequencyChartMenuPopups};

inline constexpr std::array<FigureFile, 1> frequencyChartFigures{
    {{"frequency-chart.csv", frequencyChartCsv}}};

}  // namespace duzor
