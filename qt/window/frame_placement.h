#pragma once
// Where the program's windows stand on an X11 desktop, in a form every window manager
// honours: a screen's frame at the main window's outer corner (also where the manager
// would read the corner (0, 0) as "no position given"), and no task-bar entry for any
// screen or dialog (_NET_WM_STATE_SKIP_TASKBAR).

#include <QPoint>

class QApplication;
class QWidget;

namespace duzor {

/// Before `window` is created: puts its frame's outer corner at `framePosition`. When
/// `framedLike` is a window the manager has already framed, the position is given as
/// that of the client area inside a frame like framedLike's (static gravity), which no
/// manager reads as "none", as xfwm4 reads a frame asked for at (0, 0); otherwise as the
/// frame's position itself.
void positionFrameAt(QWidget& window, QPoint framePosition, const QWidget* framedLike);

/// From now on every dialog window of the application (the screens, help and About,
/// questions, messages, file dialogs) asks the window manager for no task-bar entry of
/// its own; it stays with the main window's. Does nothing off X11.
void keepDialogsOutOfTaskBar(QApplication& application);

}  // namespace duzor
