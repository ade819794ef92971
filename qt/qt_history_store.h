#pragma once
// The data file that keeps the draw history beyond the run: where it lives, reading it
// at start-up, setting a bad one aside untouched, and the atomic save after a commit.

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "app/analyzer_app.h"

namespace duzor {

/// $XDG_DATA_HOME/duzor-analyzer/draws.csv, ~/.local/share/duzor-analyzer/draws.csv when
/// XDG_DATA_HOME is unset.
QString defaultHistoryPath();

/// Replaces the file at `path` by `bytes`: written beside it, flushed, renamed over it.
/// The reason when that failed; the old file is then whole.
std::optional<QString> replaceFileAtomically(const QString& path, std::string_view bytes);

/// What start-up found at the data file's path.
struct StartupHistory {
    DrawHistory history;  // the file's history, or the built-in one
    bool fromFile = false;
    QString problem;  // why the file cannot be used ("FILE, line N: ..."); empty when it can
};

/// The history of the data file at `path` when it exists and reads well; the built-in
/// history when there is no file, or when the file is bad or no regular file (with the
/// problem). Reads only, and never waits on a pipe.
StartupHistory readStartupHistory(const QString& path);

/// Keeps the history in one file; every save replaces the whole file atomically.
class QtHistoryStore final : public HistoryKeeper {
  public:
    explicit QtHistoryStore(QString path) : path_(std::move(path)) {}

    /// Writes the CSV beside the file, flushes it and renames it over the file, creating
    /// the folder when missing; when that failed, the sentence for the user that names
    /// the file and why (the old file is then whole).
    std::optional<std::string> save(const DrawHistory& history) override;

    /// From now on saves leave the file alone: it holds a history that could not be read
    /// and could not be set aside.
    void keepFileUntouched() { fileKept_ = true; }

    const QString& path() const { return path_; }

  private:
    QString path_;
    bool fileKept_ = false;
};

/// The interactive start-up's answer to a bad data file (`problem` from
/// readStartupHistory): moves the file aside to FILE.unreadable-YYYYMMDD-HHMMSS (a name
/// beside it that is free, never over an existing one) or, when that fails or the path
/// is no regular file (a folder, a pipe, a device), makes the store keep it untouched.
/// Returns the text for the message box.
QString setBadFileAside(QtHistoryStore& store, const QString& problem,
                        const QDateTime& now = QDateTime::currentDateTime());

}  // namespace duzor
