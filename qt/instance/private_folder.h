#pragma once
// The folder of this user's own where a run keeps its instance lock and the socket that a
// second start talks to: $XDG_RUNTIME_DIR, or a folder under the user's cache that only
// the user can write. Never a folder that other users can write.

#include <QByteArray>
#include <QString>

#include "history/expected.h"

namespace duzor {

struct PrivateFolder {
    QString path;  // empty when no private folder could be found or made
    QString note;  // one line for standard error when the choice needs a word; else empty
};

/// `runtimeDir` is $XDG_RUNTIME_DIR as set (empty when unset); `cacheHome` the base of the
/// fallback (its "duzor-analyzer" folder is created 0700). A folder is used only when it
/// is a real folder owned by this user that neither group nor others can write.
PrivateFolder findPrivateFolder(const QByteArray& runtimeDir, const QString& cacheHome);

/// findPrivateFolder for this process: $XDG_RUNTIME_DIR, then $XDG_CACHE_HOME (or
/// ~/.cache when unset or relative).
PrivateFolder defaultPrivateFolder();
/// The same with XDG_RUNTIME_DIR left aside: the folder under the cache.
PrivateFolder defaultPrivateFolderWithoutRuntime();

/// Whether `folder` is a private folder of this user (it is followed when a symlink only
/// if `followLink`); why not when it is none.
Expected<void, QString> checkPrivateFolder(const QString& folder, bool followLink);

}  // namespace duzor
