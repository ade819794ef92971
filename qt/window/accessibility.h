#pragma once
// What a screen reader is told of the program's own widgets beyond their names: the role
// of each window (the main window a window, a screen a dialog) and of its canvas (a panel
// with the description of what it shows).

#include <QAccessible>

class QWidget;

namespace duzor {

/// Makes a screen reader announce `widget` with `role` instead of the "filler" of a
/// plain widget. Called before the widget is first shown.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

}  // namespace duzor
