#pragma once
// Modal dialogs built from the dialog resources: the help dialogs and the About box.

#include <string_view>

class QWidget;

namespace duzor {

/// Runs the dialog resource `resource` modally over `parent` until it is closed.
void runResourceDialog(QWidget* parent, std::string_view resource);

}  // namespace duzor
