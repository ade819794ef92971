#pragma once
// Renders every screen, as it looks when it has just opened, to DIR/screen-N.png
// (N its screenState; 0 the main window): the client area with its push buttons, at the
// device pixel ratio of the screen (640 x 440 pixels at 1), or as DIR/screen-N.svg or
// .pdf drawn as vectors.

#include <QString>

#include "history/draw_history.h"
#include "history/expected.h"
#include "qt/window/vector_pictures.h"

namespace duzor {

/// Writes the picture of every screen of the screen table, in state order, each as a new
/// file renamed over its name (never through a symlink); refuses a folder that any user
/// can write and that is not sticky. Why not when one failed.
Expected<void, QString> writeSnapshots(const QString& directory, const DrawHistory& history,
                                       PictureFormat format = PictureFormat::png);

}  // namespace duzor
