#pragma once
// Modal dialogs built from the dialog resources (resources/dialogs.h): the help dialogs and
// the About box. One rule maps dialog units to pixels everywhere: 2 pixels per unit both
// ways, which suits the program font's character cell of about 8 x 16 pixels, in which
// every text fits its rectangle.

#include <QRect>
#include <memory>
#include <string_view>

#include "shell/screen_resources.h"

class QDialog;
class QWidget;

namespace duzor {

inline constexpr int pixelsPerDialogUnit = 2;

/// `rect` in pixels.
QRect dialogPixels(const DialogRect& rect);

/// The dialog of resource `resource`, built but not shown: caption, fixed size, controls
/// in resource order, modal to the window of `parent` and placed relative to `parent`'s
/// top-left corner (the parent window's client area). Null when there is no such resource.
std::unique_ptr<QDialog> buildResourceDialog(std::string_view resource, QWidget* parent);

/// Builds the dialog and runs it until "OK", Escape or the title-bar close ends it.
void runResourceDialog(QWidget* parent, std::string_view resource);

}  // namespace duzor
