#pragma once
// The names the program writes that a user gave (--export-history FILE, Save As, the data
// file of --history): a symlink on the way is followed only as the kernel's
// protected-symlinks rule would follow it (in a folder that any user can write and that
// is sticky, only a link of the user's own or of the folder's owner), and no file is
// written into a folder that any user can write and that is not sticky, where another
// user could put a file or a link of theirs at the name.

#include <sys/types.h>

#include <QString>
#include <functional>

#include "history/expected.h"

namespace duzor {

/// `path` with its links followed under the rule above (at most 40 of them; a loop is
/// written as the link itself would be, which the rename then replaces), and the final
/// folder checked: the file to write, or why the name is not written.
Expected<QString, QString> followOutputPath(const QString& path);

/// The owner the rule sees for a link or a folder (its lstat/stat st_uid); tests put in a
/// stand-in for another user's link, which only root could make. Returns the previous one;
/// an empty function restores the real owners.
using OwnerOf = std::function<uid_t(const QString& path, uid_t realOwner)>;
OwnerOf setOwnerOfForTests(OwnerOf ownerOf);

}  // namespace duzor
