#pragma once
// The resources of the Frequency Analyzer: its menu with its Help item, the help dialog
// that item opens, and the file of figures it exports (--export-stats).

#include <array>

#include "analyses/chance_overlay.h"
#include "analyses/frequency_analyzer.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"

namespace duzor {

inline constexpr std::array<DialogControl, 3> frequencyAnalyzerHelpControls{{
    {ControlKind::text,
     {6, 3, 157, 18},
     "Analyze how many Times Numbers were drawn during Indicated Period of Time."},
    {ControlKind::text, {6, 23, 157, 27}, chanceOverlayBarChartHelp},
    {ControlKind::okButton, {62, 52, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition frequencyAnalyzerHelp{
    "DIALOG_1", "Frequency Analyses Help", {78, 14, 164, 74}, frequencyAnalyzerHelpControls};

inline constexpr std::array<MenuItem, 1> frequencyAnalyzerHelpItems{
    {{"Frequency Analyzer Help", cmdHelpFrequencyAnalyzer, {}, &frequencyAnalyzerHelp}}};
inline constexpr std::array<MenuItem, 1> frequencyAnalyzerMenuPopups{
    {{"Help", 0, frequencyAnalyzerHelpItems}}};
inline constexpr MenuDefinition frequencyAnalyzerMenu{"menu1", frequencyAnalyzerMenuPopups};

inline constexpr std::array<FigureFile, 1> frequencyAnalyzerFigures{
    {{"frequency-analyzer.csv", frequencyAnalyzerCsv}}};

}  // namespace duzor
