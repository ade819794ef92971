#pragma once
// The resources of the Random Numbers Generator: its menu with its Help item and the help
// dialog that item opens.

#include <array>

#include "shell/command_ids.h"
#include "shell/screen_resources.h"

namespace duzor {

inline constexpr std::array<DialogControl, 3> randomGeneratorHelpControls{{
    {ControlKind::text, {6, 3, 129, 9}, "Generate a Set of 6 Random Numbers."},
    {ControlKind::text,
     {6, 16, 155, 18},
     "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."},
    {ControlKind::okButton, {61, 38, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition randomGeneratorHelp{
    "DIALOG_0", "Random Number Generator Help", {79, 14, 163, 61}, randomGeneratorHelpControls};

inline constexpr std::array<MenuItem, 1> randomGeneratorHelpItems{
    {{"Random Number Generator Help", cmdHelpRandomGenerator, {}, &randomGeneratorHelp}}};
inline constexpr std::array<MenuItem, 1> randomGeneratorMenuPopups{
    {{"Help", 0, randomGeneratorHelpItems}}};
inline constexpr MenuDefinition randomGeneratorMenu{"menu0", randomGeneratorMenuPopups};

}  // namespace duzor
