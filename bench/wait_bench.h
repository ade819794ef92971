#pragma once
// The waits the user may meet besides the paint: how long the GUI thread goes without
// serving events while the program ends with a save on a slow disk (and while Save As
// and a recovery file are written there), and how soon the question of a dropped file of
// every draw the calendar holds shows. Run by the paint benchmark.

#include <QString>

namespace duzor {

class DrawHistory;

/// Exit Program on `history` with a commit's save in flight whose sync takes `syncMs`,
/// through the real window system and history writer; the data file kept in `folder`.
struct EndFigure {
    double blockMs = 0;  // the longest gap between two ticks of a 1 ms timer during the end
    double endMs = 0;    // how long the end took
    bool ended = false;  // the program ended and the save reached the disk
};
EndFigure measureEnd(const DrawHistory& history, const QString& folder, int syncMs);

/// Save As of `history` to a new file in `folder`, then a recovery file of the data file
/// kept there, each written through the real history writer with a sync that takes
/// `syncMs`, the program's windows open.
struct WriteFigure {
    double blockMs = 0;    // the longest gap between two ticks of a 1 ms timer during it
    double writeMs = 0;    // how long it took
    bool written = false;  // the file holds the history
};
struct CopyFigures {
    WriteFigure saveAs;
    WriteFigure recovery;
};
CopyFigures measureCopies(const DrawHistory& history, const QString& folder, int syncMs);

/// A file of every draw the calendar holds, the first ones `history`'s own and dated as
/// the history file dates them, written in `folder`: its name (empty when not written).
QString writeEveryDrawFile(const DrawHistory& history, const QString& folder);

/// The file `path` dropped on the main window over `history`: the time from the drop to
/// the question shown (negative when no question showed), the question then turned down.
double measureDropToQuestion(const DrawHistory& history, const QString& path);

}  // namespace duzor
