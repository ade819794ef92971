#pragma once
// The resources of the Conjunction Analyzer: its menu with its Help item, the help dialog
// that item opens, and the file of figures it exports (--export-stats).

#include <array>

#include "analyses/conjunction_analyzer.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"

namespace duzor {

inline constexpr std::array<DialogControl, 3> conjunctionAnalyzerHelpControls{{
    {ControlKind::text,
     {6, 3, 177, 18},
     "Analyze how many Times Numbers were drawn with Particular Number during Indicated Period of "
     "Time."},
    {ControlKind::text,
     {6, 24, 164, 27},
     "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on "
     "Graph for that Number."},
    {ControlKind::okButton, {71, 53, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition conjunctionAnalyzerHelp{
    "DIALOG_3", "Conjunction Analyses Help", {68, 14, 182, 72}, conjunctionAnalyzerHelpControls};

inline constexpr std::array<MenuItem, 1> conjunctionAnalyzerHelpItems{
    {{"Conjunction Analyzer Help", cmdHelpConjunctionAnalyzer, {}, &conjunctionAnalyzerHelp}}};
inline constexpr std::array<MenuItem, 1> conjunctionAnalyzerMenuPopups{
    {{"Help", 0, conjunctionAnalyzerHelpItems}}};
inline constexpr MenuDefinition conjunctionAnalyzerMenu{"menu3", conjunctionAnalyzerMenuPopups};

inline constexpr std::array<FigureFile, 1> conjunctionAnalyzerFigures{
    {{"conjunction-analyzer.csv", conjunctionAnalyzerCsv}}};

}  // namespace duzor
