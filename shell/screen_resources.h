#pragma once
// What a window's menu and its dialogs are made of: popups and items (a help item names
// the dialog it opens), and the dialog resources with their controls; and the walks over
// a menu that the screen table and the handlers use. Each screen's menu and help dialogs
// live in the screen's own files; the screen table points at them.

#include <span>
#include <string_view>
#include <vector>

namespace duzor {

enum class ControlKind {
    text,         // left-aligned, word-wrapped static text
    centredText,  // centred, word-wrapped static text
    icon,         // the program's icon "ZV"
    blackFrame,   // a hollow black frame
    okButton,     // the push button "OK" (number 1) that closes the dialog
};

// Coordinates and sizes in dialog units; the window system maps them to pixels.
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

// An item with a command, or (command 0) a popup with the items in `popup`. An item
// with a dialog opens it (the help items and About); the others go to the handlers.
struct MenuItem {
    std::string_view text;
    int command = 0;
    std::span<const MenuItem> popup{};
    const DialogDefinition* dialog = nullptr;
};

struct MenuDefinition {
    std::string_view name;
    std::span<const MenuItem> popups;  // top-level popups, left to right; Help last
};

/// The command of every item of `menu`, popups left to right, items top to bottom.
std::vector<int> menuCommands(const MenuDefinition& menu);

/// The item of `menu` with `command`; nullptr when it has none.
const MenuItem* findItem(const MenuDefinition& menu, int command);

/// True when two resource names (menus, dialogs) are the same without regard to case.
bool sameResourceName(std::string_view a, std::string_view b);

}  // namespace duzor
