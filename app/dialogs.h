#pragma once
// The dialog resources: the help dialogs and the About box, each with its caption, its
// place relative to the parent window and its size, and its controls in their order in
// the dialog. Coordinates and sizes are dialog units; the window system maps them.

#include <span>
#include <string_view>

namespace duzor {

enum class ControlKind {
    text,         // left-aligned, word-wrapped static text
    centredText,  // centred, word-wrapped static text
    icon,         // the program's icon "ZV"
    blackFrame,   // a hollow black frame
    okButton,     // the push button "OK" (number 1) that closes the dialog
};

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DialogControl {
    ControlKind kind = ControlKind::text;
    DialogRect rect;
    std::string_view text;  // empty for the icon and the frame
};

struct DialogDefinition {
    std::string_view name;
    std::string_view caption;
    DialogRect rect;  // position relative to the parent window, and size
    std::span<const DialogControl> controls;
};

/// The dialog resource named `name` ("DIALOG_0".."DIALOG_9", "DIALOG_5a", ..., "About"),
/// matched without regard to case; nullptr when there is none.
const DialogDefinition* findDialog(std::string_view name);

/// Every dialog resource: the help dialogs, then the About box.
std::span<const DialogDefinition> allDialogs();

}  // namespace duzor
