#pragma once
// The resources of the Trend Graph and of its date screen "Archives - Trend Graph Select
// Date": the date screen's help in the main window's Help popup, the date screen's menu
// ("Go Back", "Go Forward", Help) and the graph's ("Number to Test", Help), the help
// dialogs their Help items open, and the file of figures the graph exports (--export-
// stats).

#include <array>

#include "archive/trend_graph.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"
#include "shell/shared_menus.h"

namespace duzor {

// Opened from the main window's Help popup.
inline constexpr std::array<DialogControl, 3> trendGraphMainHelpControls{{
    {ControlKind::text,
     {6, 3, 143, 18},
     "Analyze Frequency Trend Graph of Number Drawing from Selected Date."},
    {ControlKind::text,
     {6, 24, 140, 18},
     "First select Start-Date for Graph, then View the Graph."},
    {ControlKind::okButton, {54, 42, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition trendGraphMainHelp{
    "DIALOG_8", "Archives and Trend Graph Help", {86, 14, 149, 63}, trendGraphMainHelpControls};

inline constexpr std::array<DialogControl, 7> trendGraphDateHelpControls{{
    {ControlKind::text,
     {6, 3, 170, 18},
     "Analyze Frequency Trend of Numbers Drawing from Selected Date."},
    {ControlKind::text, {6, 27, 122, 9}, "First select Start-Date for the Graph."},
    {ControlKind::text, {6, 39, 57, 9}, "To select Date:"},
    {ControlKind::text,
     {10, 49, 165, 27},
     "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back "
     "or Forward, or/and"},
    {ControlKind::text,
     {10, 74, 176, 36},
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead, 8 Draws Ahead, to First Entered Draw (Saturday February 4, 1995), or to the Last "
     "Entered Draw."},
    {ControlKind::text,
     {6, 112, 167, 18},
     "When Date is Selected click on 'View Graph' Button to View the Graph."},
    {ControlKind::okButton, {75, 130, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition trendGraphDateHelp{"DIALOG_8a",
                                                     "Archives and Trend Graph - Select Date Help",
                                                     {65, 14, 190, 151},
                                                     trendGraphDateHelpControls};

inline constexpr std::array<MenuItem, 1> trendGraphDateHelpItems{
    {{"Archives and Trend Graph - Select Date Help",
      cmdHelpTrendGraphDate,
      {},
      &trendGraphDateHelp}}};
inline constexpr std::array<MenuItem, 3> trendGraphDateMenuPopups{
    {goBackPopup, goForwardPopup, {"Help", 0, trendGraphDateHelpItems}}};
inline constexpr MenuDefinition trendGraphDateMenu{"menu8", trendGraphDateMenuPopups};

inline constexpr std::array<DialogControl, 4> trendGraphHelpControls{{
    {ControlKind::text,
     {6, 3, 168, 17},
     "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."},
    {ControlKind::text,
     {6, 25, 177, 27},
     "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, "
     "when it goes Down, Frequency was Decreasing."},
    {ControlKind::text,
     {6, 55, 180, 18},
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {ControlKind::okButton, {75, 81, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition trendGraphHelp{
    "DIALOG_8b", "Trend Graph Help", {65, 15, 190, 101}, trendGraphHelpControls};

inline constexpr std::array<MenuItem, 1> trendGraphHelpItems{
    {{"Trend Graph Help", cmdHelpTrendGraph, {}, &trendGraphHelp}}};
inline constexpr std::array<MenuItem, 2> trendGraphMenuPopups{
    {numberToTestPopup, {"Help", 0, trendGraphHelpItems}}};
inline constexpr MenuDefinition trendGraphMenu{"menu_2", trendGraphMenuPopups};

inline constexpr std::array<FigureFile, 1> trendGraphFigures{{{"trend-graph.csv", trendGraphCsv}}};

}  // namespace duzor
