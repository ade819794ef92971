#pragma once
// A window of a fixed size on Qt's own Wayland platform, where Qt draws the frame itself
// and the compositor may ask a window to be maximised or to fill the screen (a caption's
// double click, a key of the compositor's): the configured size must then be taken, or the
// compositor ends the connection. Such a window takes the size for the moment, asks at
// once to be normal again and returns to its own size; nothing else changes.

class QWidget;

namespace duzor {

/// Before `window` is shown, once: on the Wayland platform, answers maximise and full
/// screen as above; elsewhere (X11, whose window managers honour the fixed size) nothing.
void keepFixedSizeThroughStates(QWidget& window);

}  // namespace duzor
