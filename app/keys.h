#pragma once
// The keyboard's table: which buttons a key stands for. A key runs the command of the
// first of its buttons that the window in focus has, through the same routing as a
// click; on a window without any of them it does nothing.

#include <span>
#include <vector>

#include "shell/shared_state.h"
#include "shell/window_system.h"

namespace duzor {

/// The buttons `key` stands for on the window of `window`, in order of preference; Enter
/// stands for the window's button that opens a screen on it.
std::vector<int> commandsOfKey(Key key, ScreenState window);

/// The buttons that leave a screen ("Exit", "Exit without Saving"): what Escape and the
/// window manager's close button run.
std::span<const int> exitCommands();

}  // namespace duzor
