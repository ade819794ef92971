#pragma once
// The resources of the 'OVERDUE' Chart: its menu with its Help item, the help dialog that
// item opens, and the file of figures it exports (--export-stats).

#include <array>

#include "analyses/overdue_chart.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"

namespace duzor {

inline constexpr std::array<DialogControl, 4> overdueChartHelpControls{{
    {ControlKind::text,
     {6, 3, 172, 26},
     "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there "
     "is a Tendency for the Frequencies to become 'Equal'."},
    {ControlKind::text,
     {6, 35, 180, 28},
     "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and "
     "10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."},
    {ControlKind::text,
     {6, 63, 180, 27},
     "Key E shows or hides what chance alone gives: 6 in 33 (18.2 %) for every number in the "
     "next draw, whatever its rating. It starts hidden."},
    {ControlKind::okButton, {73, 92, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition overdueChartHelp{
    "DIALOG_4", "'OVERDUE' Chart Analyses Help", {67, 14, 186, 113}, overdueChartHelpControls};

inline constexpr std::array<MenuItem, 1> overdueChartHelpItems{
    {{"'OVERDUE' Chart Help", cmdHelpOverdueChart, {}, &overdueChartHelp}}};
inline constexpr std::array<MenuItem, 1> overdueChartMenuPopups{
    {{"Help", 0, overdueChartHelpItems}}};
inline constexpr MenuDefinition overdueChartMenu{"menu4", overdueChartMenuPopups};

inline constexpr std::array<FigureFile, 1> overdueChartFigures{
    {{"overdue-chart.csv", overdueChartCsv}}};

}  // namespace duzor
