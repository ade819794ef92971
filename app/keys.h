#pragma once
// The keyboard's table: which buttons a key stands for. A key runs the command of the
// first of its buttons that the window in focus has, through the same routing as a
// click; on a window without any of them it does nothing.

#include <span>

#include "shell/window_system.h"

namespace duzor {

/// The buttons `key` stands for, in order of preference.
std::span<const int> commandsOfKey(Key key);

/// The buttons that leave a screen ("Exit", "Exit without Saving"): what Escape and the
/// window manager's close button run.
std::span<const int> exitCommands();

}  // namespace duzor
