#pragma once
// The questions the program asks with a choice of answers, and the file dialog of
// "Save As…", as Qt message boxes and dialogs.

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace duzor {

/// A warning box over `parent` with one button per choice, left to right, Enter on
/// `defaultChoice`; the index of the button pressed, -1 when it was closed otherwise.
int askChoiceBox(QWidget* parent, std::string_view title, std::string_view text,
                 const std::vector<std::string>& choices, int defaultChoice);

/// The file dialog for saving, starting at `suggested`: the file chosen (UTF-8), empty
/// when cancelled.
std::string askSaveFileName(QWidget* parent, std::string_view title, std::string_view suggested);

}  // namespace duzor
