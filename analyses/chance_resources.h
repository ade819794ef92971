#pragma once
// The resources of the screen "What Chance Alone Gives": its own menu with its Help item,
// the help dialog that item opens, and the files of figures it exports (--export-stats).

#include <array>

#include "analyses/chance_screen.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"

namespace duzor {

// The rectangles are stacked by hand: each text starts 3 units below the end of the one above (4 +
// 18 + 3 = 25, 25 + 36 + 3 = 64), so a taller text means moving everything under it. The wording
// repeats figures that chance.cpp computes, such as the factor 32/27 and the p times 33, and has
// to change along with them.
inline constexpr std::array<DialogControl, 8> chanceHelpControls{{
    {ControlKind::text,
     {6, 4, 272, 18},
     "For the chosen period: how the counts of the 33 numbers compare with what fair draws "
     "give by chance alone."},
    {ControlKind::text,
     {6, 25, 272, 36},
     "Bars: how often each number was drawn. Green line: the expected count, draws x 6/33. "
     "Dotted blue lines: two standard deviations above and below it (sd = square root of "
     "draws x 6/33 x 27/33). A red bar lies outside them; the screen says how many of the 33 "
     "fair draws put outside on average (one or two)."},
    {ControlKind::text,
     {6, 64, 272, 36},
     "Chi-square: the 33 counts tested together. With fair draws it follows chi-square with "
     "32 degrees of freedom (the factor 32/27 allows for six different numbers in a draw). "
     "p is the chance that fair draws give a value this large or larger: p below 0.05 comes "
     "in one period of 20 by chance alone."},
    {ControlKind::text,
     {6, 103, 272, 27},
     "Largest |z|: the number whose count lies furthest from the expected count, in standard "
     "deviations. Its p is the exact chance of a count this far out, times 33 because the "
     "furthest of 33 numbers was picked (at most 1)."},
    {ControlKind::text,
     {6, 133, 272, 27},
     "Longest gap: the most draws a number has now been away, over the whole history, and "
     "the chance that with fair draws at least one of the 33 numbers is away that long."},
    {ControlKind::text,
     {6, 163, 272, 27},
     "No figure here or on any other screen predicts a draw: every number has a 6 in 33 "
     "(18.2 %) chance in every draw, whatever it did before."},
    {ControlKind::text,
     {6, 193, 272, 27},
     "On the Frequency Analyzer, the Frequency Chart, the 'OVERDUE' Chart and the Skipping "
     "Habit Table the key E shows or hides what chance alone gives there; it starts hidden."},
    {ControlKind::okButton, {122, 224, 40, 18}, "OK"},
}};

// The height of 246 leaves 4 units under the OK button, which ends at 224 + 18 = 242; the width of
// 284 puts the button's middle, 122 + 20 = 142, at the centre.
inline constexpr DialogDefinition chanceHelpDialog{
    "DIALOG_chance", "What Chance Alone Gives Help", {17, 14, 284, 246}, chanceHelpControls};

inline constexpr std::array<MenuItem, 1> chanceHelpItems{
    {{"What Chance Alone Gives Help", cmdHelpChance, {}, &chanceHelpDialog}}};
inline constexpr std::array<MenuItem, 1> chanceMenuPopups{{{"Help", 0, chanceHelpItems}}};
inline constexpr MenuDefinition chanceMenu{"menu_chance", chanceMenuPopups};

inline constexpr std::array<FigureFile, 3> chanceFigures{{{"chance.csv", chanceCsv},
                                                          {"chance-summary.csv", chanceSummaryCsv},
                                                          {"chance-gaps.csv", chanceGapsCsv}}};

}  // namespace duzor
