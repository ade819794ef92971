#pragma once
// The resources of the entry screen "Enter New Data" and of its date screen "Enter New or
// Change Old Data - Select Date": the date screen's help in the main window's Help popup,
// the two screens' menus and the help dialogs their Help items open.

#include <array>

#include "shell/command_ids.h"
#include "shell/screen_resources.h"

namespace duzor {

// Opened from the main window's Help popup.
inline constexpr std::array<DialogControl, 3> entryMainHelpControls{{
    {ControlKind::text,
     {6, 3, 116, 18},
     "Entering Numbers of New Draw or Changing Number(s) of Old Data."},
    {ControlKind::text,
     {6, 25, 123, 27},
     "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the "
     "Input."},
    {ControlKind::okButton, {46, 54, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition entryMainHelp{
    "DIALOG_7", "Enter New or Change Old Data Help", {95, 14, 132, 74}, entryMainHelpControls};

inline constexpr std::array<DialogControl, 6> entryDateHelpControls{{
    {ControlKind::text,
     {6, 3, 198, 9},
     "Enter New or Change Old Number(s) (up to 208 Draws Back)."},
    {ControlKind::text, {6, 16, 102, 9}, "First select Date for Changes."},
    {ControlKind::text, {17, 29, 58, 9}, "To select Date:"},
    {ControlKind::text,
     {17, 42, 177, 27},
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead, 8 Draws Ahead, or to Last Entered Draw."},
    {ControlKind::text,
     {6, 74, 192, 18},
     "When Date is selected click on 'Enter/Change Data' Button to do the Input."},
    {ControlKind::okButton, {83, 92, 40, 18}, "OK"},
}};
inline constexpr DialogDefinition entryDateHelp{"DIALOG_7a",
                                                "Enter New or Change Old Data - Select Date Help",
                                                {57, 14, 207, 112},
                                                entryDateHelpControls};

inline constexpr std::array<MenuItem, 1> entryDateHelpItems{
    {{"Entering New or Changing Old Data Help", cmdHelpEntryDate, {}, &entryDateHelp}}};
inline constexpr std::array<MenuItem, 1> entryDateMenuPopups{{{"Help", 0, entryDateHelpItems}}};
inline constexpr MenuDefinition entryDateMenu{"menu7", entryDateMenuPopups};

// Its last text stands after its button.
inline constexpr std::array<DialogControl, 6> entryHelpControls{{
    {ControlKind::text, {6, 3, 181, 9}, "Enter New or Change Old Numbers for Selected Date."},
    {ControlKind::text,
     {6, 20, 257, 18},
     "New Numbers: to enter Number click Left Mouse Button over Desired Number. Selected Number "
     "will be inside Red Rectangle."},
    {ControlKind::text,
     {6, 43, 253, 17},
     "Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse Button "
     "over the Number. Red Rectangle should disappear."},
    {ControlKind::text,
     {6, 81, 265, 27},
     "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save "
     "New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click "
     "'Exit without Saving' Button."},
    {ControlKind::okButton, {120, 112, 40, 18}, "OK"},
    {ControlKind::text,
     {6, 59, 239, 17},
     "Select New Number by Clicking Left Mouse Button over Desired Number. Selected Number will be "
     "in Red Rectangle."},
}};
inline constexpr DialogDefinition entryHelp{
    "DIALOG_7b", "Enter New or Change Old Data Help", {27, 14, 273, 133}, entryHelpControls};

inline constexpr std::array<MenuItem, 1> drawEntryHelpItems{
    {{"Enter New or Change Old Data Help", cmdHelpEntry, {}, &entryHelp}}};
inline constexpr std::array<MenuItem, 1> drawEntryMenuPopups{{{"Help", 0, drawEntryHelpItems}}};
inline constexpr MenuDefinition drawEntryMenu{"menu_3", drawEntryMenuPopups};

}  // namespace duzor
