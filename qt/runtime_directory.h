#pragma once
// The per-user runtime directory that Qt and the single-instance lock use. A session
// sets XDG_RUNTIME_DIR; where none does (a bare X server, su, a script), the program
// makes the private directory Qt itself would fall back to, TMPDIR/runtime-USER, and
// names it in XDG_RUNTIME_DIR before Qt looks, so that a start prints no warning.

namespace duzor {

/// Leaves a set XDG_RUNTIME_DIR alone; otherwise creates TMPDIR/runtime-USER (mode 0700)
/// or takes it when it is a directory of this user's, and sets XDG_RUNTIME_DIR to it.
/// Where neither works, XDG_RUNTIME_DIR stays unset and Qt says why.
void provideRuntimeDirectory();

}  // namespace duzor
