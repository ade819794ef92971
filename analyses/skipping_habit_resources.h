#pragma once
// The resources of the Skipping Habit Table: its menu ("Number to Test", "Time Period",
// Help), the help dialog that its Help item opens, and the file of figures it exports
// (--export-stats).

#include <array>

#include "analyses/skipping_habit.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_resources.h"
#include "shell/shared_menus.h"

namespace duzor {

inline constexpr std::array<DialogControl, 12> skippingHabitHelpControls{{
    {ControlKind::text,
     {6, 4, 185, 18},
     "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time."},
    {ControlKind::text, {6, 27, 175, 9}, "Select Time-Period from 'Time-Period' Pop-Up Menu."},
    {ControlKind::text, {6, 40, 71, 9}, "Possible Selections:"},
    {ControlKind::text, {81, 40, 57, 9}, "1. Past 2 Years"},
    {ControlKind::text, {142, 40, 56, 9}, "2. Past Year"},
    {ControlKind::text, {15, 52, 59, 9}, "3. Past 6 Months"},
    {ControlKind::text, {81, 52, 60, 9}, "4. Past 3 Months"},
    {ControlKind::text, {142, 52, 56, 9}, "5. Past 6 Weeks"},
    {ControlKind::text, {15, 64, 124, 9}, "6. Since Saturday February 4, 1995"},
    {ControlKind::text,
     {6, 77, 180, 18},
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {ControlKind::text,
     {6, 96, 180, 27},
     "Key E shows or hides what chance alone gives: the skips expected of each length, in "
     "place of the counts. It starts hidden."},
    {ControlKind::okButton, {79, 125, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition skippingHabitHelp{
    "DIALOG_9", "Skipping Habit Table Help", {61, 14, 199, 145}, skippingHabitHelpControls};

inline constexpr std::array<MenuItem, 1> skippingHabitHelpItems{
    {{"Skipping Habit Table Help", cmdHelpSkippingHabit, {}, &skippingHabitHelp}}};
inline constexpr std::array<MenuItem, 3> skippingHabitMenuPopups{
    {numberToTestPopup, timePeriodPopup, {"Help", 0, skippingHabitHelpItems}}};
inline constexpr MenuDefinition skippingHabitMenu{"menu9", skippingHabitMenuPopups};

inline constexpr std::array<FigureFile, 1> skippingHabitFigures{
    {{"skipping-habit-table.csv", skippingHabitCsv}}};

}  // namespace duzor
