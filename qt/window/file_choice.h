#pragma once
// The file dialogs of the menus: a file to open, a file to save to or a folder, chosen in
// a dialog run through the program's modal loop (see modal_loops.h), so that the end of
// the program can come while one is open.

#include <QString>

class QWidget;

namespace duzor {

enum class FileChoice {
    openFile,  ///< an existing file
    saveFile,  ///< a file to write, existing or not (replacing one is confirmed)
    folder,    ///< an existing folder
};

/// The file or folder chosen in a dialog of `kind` titled `caption` over `parent`,
/// starting at `start` (a folder, or a file whose name is offered), showing the files of
/// `filter` ("CSV files (*.csv);;All files (*)"). Empty when the dialog was cancelled, or
/// when `parent` or the dialog went while it was open (the program ended meanwhile).
QString chooseFile(QWidget* parent, FileChoice kind, const QString& caption, const QString& start,
                   const QString& filter = {});

}  // namespace duzor
