#pragma once
// The desktop's own widget style for the windows of ordinary widgets ("My Tickets" and
// its dialog): the program draws its screens and their dialogs in one plain style on
// every desktop, and start-up notes the desktop's style before it sets that one.

#include <QString>

class QWidget;

namespace duzor {

/// Start-up, before QApplication::setStyle: notes the style the desktop gave.
void noteDesktopStyle();

/// Gives `window` and every widget in it the noted desktop style (nothing when none was
/// noted, as in tests).
void useDesktopStyle(QWidget& window);

}  // namespace duzor
