#pragma once
// The keys go where they belong: whenever a dialog, a question, a file dialog or a screen
// opens or closes, the window that should have the keys (the modal dialog open, else the
// program's window in front) is raised and activated, rather than trusting the window
// manager to hand the focus on (openbox, after some questions, gave it to no window;
// XWayland lost the first key after a screen closed).

#include <QWidget>
#include <functional>

class QApplication;

namespace duzor {

/// From now on, after any dialog window of `application` shows or hides, the modal dialog
/// open or else the window `front` names is activated unless it already is; a modal
/// dialog over that window asks for its activation already as it closes. `front` gives
/// null when no window of the program is open. One rule per application: a later call
/// replaces `front` and its `owner`.
void returnFocusAfterDialogs(QApplication& application, std::function<QWidget*()> front,
                             const void* owner);
/// `owner` goes away: its `front` is no longer asked (nothing when another owns the rule).
void stopReturningFocus(const void* owner);

}  // namespace duzor
