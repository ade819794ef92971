#pragma once
// The help and About commands: which dialog resource each command opens.

#include <string_view>

namespace duzor {

/// The dialog resource of command 12 or of a help command; empty for any other.
std::string_view dialogOfCommand(int command);

}  // namespace duzor
