#pragma once
// Qt's warning about a session without XDG_RUNTIME_DIR (a bare X server, su, a script):
// Qt then takes a private folder of its own and the instance lock one under the cache
// (qt/private_folder.h), so the warning tells the user nothing to act on, and a start
// prints nothing. Every other message passes.

namespace duzor {

/// Installs, before the QApplication exists, a message handler that drops that warning
/// alone.
void quietenMissingRuntimeDirectory();

}  // namespace duzor
