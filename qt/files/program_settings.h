#pragma once
// The program's own settings, kept by QSettings in $XDG_CONFIG_HOME/duzor-analyzer/
// duzor-analyzer.conf: the folder each file dialog last used, and whether the first
// start's word on the built-in history is still wanted.

#include <QString>

namespace duzor {

/// The folder a file dialog starts in: the one last used, or the home folder.
QString lastUsedFolder();
/// Keeps the folder of `path` (a file, or a folder itself when `isFolder`) as the one
/// last used.
void rememberFolder(const QString& path, bool isFolder = false);

/// Whether the user asked not to be told again where the built-in history ends.
bool historyEndNoticeDismissed();
void setHistoryEndNoticeDismissed(bool dismissed);

}  // namespace duzor
