#pragma once
// A session without a usable XDG_RUNTIME_DIR (a bare X server, su, a script): Qt would
// make a runtime folder of its own in the shared temporary folder, so the program's
// private folder under the cache (qt/instance/private_folder.h) is given to Qt instead;
// and Qt's warning about the missing variable, which tells the user nothing to act on,
// is dropped, so that a start prints nothing. Every other message passes.

namespace duzor {

/// Installs, before the QApplication exists, a message handler that drops that warning
/// alone.
void quietenMissingRuntimeDirectory();

/// Before the QApplication exists: when XDG_RUNTIME_DIR is unset or no private folder of
/// the user's, it is set to the program's private folder under the cache (the one that
/// holds the instance lock then), so that Qt never makes its own runtime folder
/// (TMPDIR/runtime-$USER) in the shared temporary folder, where another user could make
/// it first. An unusable one is named in one line on standard error.
void keepRuntimeDirectoryPrivate();

}  // namespace duzor
