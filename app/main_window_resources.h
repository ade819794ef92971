#pragma once
// The main window's own resources: the popup "About" of its menu, which the screen table
// completes with the rows' items and Help popup, and the About box it opens.

#include <array>

#include "shell/command_ids.h"
#include "shell/screen_resources.h"

namespace duzor {

// DUZOR_VERSION comes from the project's version in CMake.
inline constexpr std::array<DialogControl, 6> aboutBoxControls{{
    {ControlKind::centredText, {17, 15, 114, 9}, "Zentrova 'Duzor 6/33' Analyzer"},
    {ControlKind::centredText, {12, 64, 125, 10}, "for Linux desktops (X11 and Wayland)"},
    {ControlKind::centredText, {24, 78, 100, 10}, "Version " DUZOR_VERSION},
    {ControlKind::icon, {66, 40, 16, 16}, ""},
    {ControlKind::okButton, {54, 121, 40, 18}, "OK"},
    {ControlKind::blackFrame, {8, 8, 133, 106}, ""},
}};
inline constexpr DialogDefinition aboutBox{"About", "About ", {85, 14, 149, 145}, aboutBoxControls};

inline constexpr std::array<MenuItem, 1> aboutItems{
    {{"About Zentrova 'Duzor 6/33' Analyzer", cmdAbout, {}, &aboutBox}}};
/// "menum" before the rows add to it: the "About" popup.
inline constexpr std::array<MenuItem, 1> mainMenuOwnItems{{{"About", 0, aboutItems}}};
inline constexpr MenuDefinition mainMenuOwnPopups{"menum", mainMenuOwnItems};

}  // namespace duzor
