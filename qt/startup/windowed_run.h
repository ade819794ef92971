#pragma once
// The program with its windows: the main window on the data file, from the first start's
// locks to the end of the event loop.

#include <QString>

namespace duzor {

/// The program with its windows on the data file `historyPath`, with `openFile` (when
/// not empty) offered for import once the main window shows; the exit code. The locks in
/// one order for every start: the instance lock first (a start that finds the program
/// running touches no file and asks it to come to the front), then the data file's. Then
/// the leftovers of killed saves removed and the file read, the bad file set aside, a
/// recovery file offered back; saves run on a thread of their own, and every way the run
/// can end goes through the app's end.
int runWithWindows(const QString& historyPath, const QString& openFile);

}  // namespace duzor
