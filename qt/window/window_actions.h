#pragma once
// The keys every window host has beyond its buttons and menu, and the file drop of the
// main window: Ctrl+C copies what the window shows to the clipboard as a picture,
// Ctrl+S saves it to a file, Ctrl+Z undoes and Ctrl+Shift+Z or Ctrl+Y redo the last
// change of the history, and a CSV file dropped on the main window is offered for import.

#include <QImage>
#include <QString>
#include <functional>

#include "history/expected.h"

namespace duzor {

class QtWindowHost;

// What the keys and the drop ask of the program; an empty function takes nothing.
struct ProgramActions {
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void(const QString& path)> importFile;
};

/// The client area as the window shows it, canvas and push buttons, pending paints
/// served first, at the window's device pixel ratio.
QImage clientPicture(QtWindowHost& host);

/// Saves clientPicture to `path`: PNG, or JPEG or BMP for those suffixes, or the window
/// drawn as vectors for .svg and .pdf; the file is replaced whole. The reason when that
/// failed.
Expected<void, QString> saveClientPicture(QtWindowHost& host, const QString& path);

/// Asks for a file name (PNG, SVG, PDF, JPEG or BMP by its suffix) and saves the picture
/// of `host` there; a failure is told in a message box.
void savePictureAs(QtWindowHost& host);

/// `path` with ".png" appended unless it ends in a picture suffix the save knows.
QString withPictureSuffix(const QString& path);

/// Adds the window's key actions to `host`: Ctrl+C, Ctrl+S, and the undo and redo keys
/// that call `actions` (which must outlive the host).
void addWindowKeys(QtWindowHost& host, const ProgramActions& actions);

/// Lets `host` take one dropped local file and hand it to actions.importFile.
void acceptFileDrops(QtWindowHost& host, const ProgramActions& actions);

}  // namespace duzor
