#pragma once
// The resources of the Patterns screen: its menu with its Help item, the help dialog that
// item opens, and the file of figures it exports (--export-stats).

#include <array>

#include "analyses/patterns.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"

namespace duzor {

inline constexpr std::array<DialogControl, 4> patternsHelpControls{{
    {ControlKind::text, {6, 3, 187, 9}, "Analyze 'Patterns' composed from Past Two Year Draws."},
    {ControlKind::text,
     {6, 17, 189, 27},
     "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One "
     "Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color."},
    {ControlKind::text,
     {6, 49, 184, 18},
     "To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest."},
    {ControlKind::okButton, {78, 68, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition patternsHelp{
    "DIALOG_6", "'PATTERNS' Analyses Help", {63, 14, 197, 88}, patternsHelpControls};

inline constexpr std::array<MenuItem, 1> patternsHelpItems{
    {{"Patterns Help", cmdHelpPatterns, {}, &patternsHelp}}};
inline constexpr std::array<MenuItem, 1> patternsMenuPopups{{{"Help", 0, patternsHelpItems}}};
inline constexpr MenuDefinition patternsMenu{"menu6", patternsMenuPopups};

inline constexpr std::array<FigureFile, 1> patternsFigures{{{"patterns.csv", patternsCsv}}};

}  // namespace duzor
