#pragma once
// The screen table: one row for each screen state, saying who the screen
// is (title, menu), where it sits (parent, the command that opens it), its help item, what
// it opens and how it is made. Launching, exits, snapshots, the greyed help items and the
// main window's buttons all read this table; adding a screen is a row here plus its file.

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/window_types.h"

namespace duzor {

// The main window's button that launches a top-level screen; the buttons are created in
// `creationOrder` (which is also the keyboard's Tab order), "Exit Program" last.
struct LauncherButton {
    std::string_view text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int creationOrder = 0;
};

using ScreenFactory = std::unique_ptr<AnalyzerWindow> (*)(ScreenServices&, const ScreenIdentity&);

struct ScreenDefinition {
    ScreenIdentity identity;
    /// The window it opens on top of; the main window has none.
    std::optional<ScreenState> parent;
    /// The command on the parent that opens it: a launcher (1000..1009) or button 1020.
    int openCommand = 0;
    /// The help item of its own menu (greyed on a date screen while the screen it opens is up).
    int helpItem = 0;
    /// A date screen: the second-level screen its button 1020 opens.
    std::optional<ScreenState> opens;
    /// A top-level screen: its button on the main window.
    std::optional<LauncherButton> launcher;
    ScreenFactory make = nullptr;
};

/// The rows, in the order of the screen states 0..14.
std::span<const ScreenDefinition> screenTable();

/// The row of `state`.
const ScreenDefinition& screenDefinition(ScreenState state);

/// The row of the screen that `command` opens from a window in `parent`; nullptr when
/// `command` opens nothing there.
const ScreenDefinition* screenOpenedBy(ScreenState parent, int command);

/// Constructs the window of `state` (which makes `state` the current screenState).
std::unique_ptr<AnalyzerWindow> makeScreen(ScreenState state, ScreenServices& services);

/// The commands that open the screen of `state` from the main state, in order (the
/// second-level screens through their date screen).
std::vector<int> launchPath(ScreenState state);

}  // namespace duzor
